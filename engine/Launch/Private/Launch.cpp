#include "CoreMinimal.h"

#include <cstdio>

int main(int ArgC, char** ArgV)
{
	std::printf("Brevamir: engine booted, nothing to run yet.\n");
	return 0;
}
