#include "client/script/InputNotifiers.h"
