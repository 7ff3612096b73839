#pragma once

#include "CoreMinimal.h"

class FEngineLoop;

// The few lines the game's life prints: what it loaded, what it found and what it wrote. The parts known at start-up
// are printed right after it; the rest once the run has ended.
namespace UE::Launch
{
	void PrintStartReport(FEngineLoop& EngineLoop);
	void PrintEndReport(const FEngineLoop& EngineLoop);
}
