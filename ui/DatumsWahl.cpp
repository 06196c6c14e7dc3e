#include "DatumsWahl.h"
