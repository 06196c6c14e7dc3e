#include "DatenDatei.h"
