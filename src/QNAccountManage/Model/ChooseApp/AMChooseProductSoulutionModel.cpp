#include "AMChooseProductSoulutionModel.h"
