#include "Interface/Punchable.h"
