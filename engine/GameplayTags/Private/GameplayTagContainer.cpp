/*
 * Defines the shared empty tag, whose default-constructed name is None.
 */
#include "GameplayTagContainer.h"

const FGameplayTag FGameplayTag::EmptyTag;
