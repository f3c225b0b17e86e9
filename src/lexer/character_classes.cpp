#include "lexer/character_classes.h"

namespace quarv {

void initCharacterClasses() {}

}  // namespace quarv
