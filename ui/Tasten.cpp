#include "Tasten.h"
