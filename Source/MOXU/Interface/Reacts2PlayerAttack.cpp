#include "Interface/Reacts2PlayerAttack.h"
