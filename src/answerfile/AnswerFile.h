#pragma once

// The answer file as a whole: its texts, its writer and its reader.
#include "AnswerFileReader.h"
#include "AnswerFileWriter.h"
#include "Categories.h"
#include "NameRules.h"
#include "TextCleaning.h"
