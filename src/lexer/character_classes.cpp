#include "lexer/character_classes.h"

namespace quarv {

// The classes are constant tables; nothing needs filling at run time yet.
void initCharacterClasses() {}

}  // namespace quarv
