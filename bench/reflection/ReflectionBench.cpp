// A call of a trivial native function (UBenchTarget::Add) through ProcessEvent and through a script frame (a content
// function whose code calls it), against a direct C++ call of the same body; and a collection of 100,000 objects,
// unreachable and reachable, against deleting as many plain C++ objects of the same size. Prints the ratios.

#include "BenchTarget.h"
#include "CoreMinimal.h"
#include "UObject/ContentClass.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include "BenchRatios.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{
	// Calls of Add per iteration on every path, so the content function's own frame is shared by many calls.
	constexpr int32 CallsPerIteration = 16;
	constexpr int32 CollectedObjects = 100000;

	struct FAddParms
	{
		int32 A;
		int32 B;
		int32 ReturnValue;
	};

	UBenchTarget* GTarget = nullptr;
	UBenchTarget* GScripted = nullptr;
	UFunction* GAdd = nullptr;
	UFunction* GScriptedCalls = nullptr;

	bool SetUp()
	{
		ProcessNewlyLoadedUObjects();
		GTarget = NewObject<UBenchTarget>(GetTransientPackage(), TEXT("Target"));
		GAdd = GTarget ? GTarget->FindFunction(TEXT("Add")) : nullptr;
		if (!GAdd)
		{
			return false;
		}
		GTarget->AddToRoot();

		// RunCalls(A, B) -> int32: Sum = Add(A, Sum + ...) sixteen times over, each a script call of the native Add.
		FContentClassBuilder Content(TEXT("BP_BenchCaller_C"), UBenchTarget::StaticClass());
		FContentFunctionBuilder& Run = Content.AddFunction(TEXT("RunCalls"));
		Run.AddParameter(TEXT("A"), FContentPropertyType::Int());
		Run.AddParameter(TEXT("B"), FContentPropertyType::Int());
		Run.SetReturn(FContentPropertyType::Int());
		FScriptBuilder& Code = Run.Code();
		for (int32 Call = 0; Call < CallsPerIteration; ++Call)
		{
			Code.Let().Local(TEXT("ReturnValue")).CallFinal(GAdd).Local(TEXT("A")).Local(TEXT("B")).EndCall();
		}
		Code.Return().Nothing();
		UClass* Class = Content.Build();
		GScripted = Class ? NewObject<UBenchTarget>(GetTransientPackage(), Class, TEXT("Scripted")) : nullptr;
		GScriptedCalls = GScripted ? GScripted->FindFunction(TEXT("RunCalls")) : nullptr;
		if (!GScriptedCalls)
		{
			return false;
		}
		GScripted->AddToRoot();
		return true;
	}

	void BM_Call_Direct(benchmark::State& State)
	{
		int32 A = 1;
		int32 B = 2;
		for (auto _ : State)
		{
			for (int32 Call = 0; Call < CallsPerIteration; ++Call)
			{
				benchmark::DoNotOptimize(A);
				benchmark::DoNotOptimize(B);
				int32 Result = GTarget->Add(A, B);
				benchmark::DoNotOptimize(Result);
			}
		}
		State.SetItemsProcessed(State.iterations() * CallsPerIteration);
	}

	void BM_Call_ProcessEvent(benchmark::State& State)
	{
		FAddParms Parms{1, 2, 0};
		for (auto _ : State)
		{
			for (int32 Call = 0; Call < CallsPerIteration; ++Call)
			{
				benchmark::DoNotOptimize(Parms);
				GTarget->ProcessEvent(GAdd, &Parms);
				benchmark::DoNotOptimize(Parms.ReturnValue);
			}
		}
		if (Parms.ReturnValue != 3)
		{
			State.SkipWithError("ProcessEvent gave a wrong sum");
		}
		State.SetItemsProcessed(State.iterations() * CallsPerIteration);
	}

	void BM_Call_ScriptFrame(benchmark::State& State)
	{
		FAddParms Parms{1, 2, 0};
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(Parms);
			GScripted->ProcessEvent(GScriptedCalls, &Parms);
			benchmark::DoNotOptimize(Parms.ReturnValue);
		}
		if (Parms.ReturnValue != 3)
		{
			State.SkipWithError("the script frame gave a wrong sum");
		}
		State.SetItemsProcessed(State.iterations() * CallsPerIteration);
	}

	void BM_Collect_Unreachable(benchmark::State& State)
	{
		for (auto _ : State)
		{
			State.PauseTiming();
			for (int32 Index = 0; Index < CollectedObjects; ++Index)
			{
				NewObject<UBenchTarget>(GetTransientPackage());
			}
			State.ResumeTiming();
			CollectGarbage();
		}
		State.SetItemsProcessed(State.iterations() * CollectedObjects);
	}

	void BM_Collect_Reachable(benchmark::State& State)
	{
		UBenchTarget* Holder = NewObject<UBenchTarget>(GetTransientPackage());
		Holder->AddToRoot();
		for (int32 Index = 0; Index < CollectedObjects; ++Index)
		{
			Holder->Held.Add(NewObject<UBenchTarget>(GetTransientPackage()));
		}
		CollectGarbage();
		for (auto _ : State)
		{
			CollectGarbage();
		}
		if (Holder->Held.Num() != CollectedObjects || Holder->Held.Last() == nullptr)
		{
			State.SkipWithError("reachable objects were lost");
		}
		Holder->Held.Empty();
		Holder->RemoveFromRoot();
		CollectGarbage();
		State.SetItemsProcessed(State.iterations() * CollectedObjects);
	}

	// The best alternative to collecting: deleting as many plain objects of the same size, known to be dead.
	struct FPlainObject
	{
		alignas(16) unsigned char Bytes[sizeof(UBenchTarget)];
	};

	void BM_Collect_PlainDelete(benchmark::State& State)
	{
		std::vector<FPlainObject*> Objects(CollectedObjects);
		for (auto _ : State)
		{
			State.PauseTiming();
			for (FPlainObject*& Object : Objects)
			{
				Object = new FPlainObject();
			}
			State.ResumeTiming();
			for (FPlainObject* Object : Objects)
			{
				delete Object;
			}
			benchmark::ClobberMemory();
		}
		State.SetItemsProcessed(State.iterations() * CollectedObjects);
	}

	// Each path's time per call or per object, so that the ratios do not depend on how many an iteration does.
	const FBenchRatio Ratios[] = {
		{"Add through ProcessEvent", "BM_Call_ProcessEvent", "BM_Call_Direct", EBenchMeasure::PerItem},
		{"Add through a script frame", "BM_Call_ScriptFrame", "BM_Call_Direct", EBenchMeasure::PerItem},
		{"Collecting 100,000 unreachable objects", "BM_Collect_Unreachable", "BM_Collect_PlainDelete", EBenchMeasure::PerItem},
		{"Collecting with 100,000 reachable objects", "BM_Collect_Reachable", "", EBenchMeasure::PerItem},
	};
}

BENCHMARK(BM_Call_Direct);
BENCHMARK(BM_Call_ProcessEvent);
BENCHMARK(BM_Call_ScriptFrame);
BENCHMARK(BM_Collect_Unreachable)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Collect_Reachable)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Collect_PlainDelete)->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int ArgC, char** ArgV)
{
	benchmark::Initialize(&ArgC, ArgV);
	if (!SetUp())
	{
		std::fprintf(stderr, "reflection_bench: the benchmark classes did not register\n");
		return 1;
	}
	RunBenchmarksAndPrintRatios(Ratios);
	benchmark::Shutdown();
	return 0;
}
