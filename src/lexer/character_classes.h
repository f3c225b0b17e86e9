// The process-wide character class map used by the tokenizer and by case
// folding. Filling it more than once has no further effect.
#pragma once

namespace quarv {

void initCharacterClasses();

}  // namespace quarv
