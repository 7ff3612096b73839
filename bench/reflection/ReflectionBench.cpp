// A call of a trivial native function (UBenchTarget::Add) through ProcessEvent and through a script frame (a content
// function whose code calls it), against a direct C++ call of the same body; and a collection of 100,000 objects,
// unreachable and reachable, against deleting as many plain C++ objects of the same size. Prints the ratios.

#include "BenchTarget.h"
#include "CoreMinimal.h"
#include "UObject/ContentClass.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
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

	// Keeps each run's real time per item, for the ratios.
	class FRatioReporter final : public benchmark::ConsoleReporter
	{
	public:
		void ReportRuns(const std::vector<Run>& Reports) override
		{
			for (const Run& Report : Reports)
			{
				const auto Items = Report.counters.find("items_per_second");
				if (!Report.error_occurred && Report.iterations > 0 && Items != Report.counters.end() && Items->second.value > 0)
				{
					SecondsPerItem[Report.benchmark_name()] = 1.0 / Items->second.value;
				}
			}
			ConsoleReporter::ReportRuns(Reports);
		}

		double Find(const std::string& Prefix) const
		{
			for (const auto& [Name, Seconds] : SecondsPerItem)
			{
				if (Name.rfind(Prefix, 0) == 0)
				{
					return Seconds;
				}
			}
			return 0.0;
		}

		std::map<std::string, double> SecondsPerItem;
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
	FRatioReporter Reporter;
	benchmark::RunSpecifiedBenchmarks(&Reporter);
	const double Direct = Reporter.Find("BM_Call_Direct");
	const double Event = Reporter.Find("BM_Call_ProcessEvent");
	const double Script = Reporter.Find("BM_Call_ScriptFrame");
	if (Direct > 0.0 && Event > 0.0)
	{
		std::printf("Add through ProcessEvent: %.1f ns, direct: %.1f ns, ratio (ProcessEvent / direct): %.1f\n", Event * 1e9, Direct * 1e9, Event / Direct);
	}
	if (Direct > 0.0 && Script > 0.0)
	{
		std::printf("Add through a script frame: %.1f ns, direct: %.1f ns, ratio (script / direct): %.1f\n", Script * 1e9, Direct * 1e9, Script / Direct);
	}
	const double Unreachable = Reporter.Find("BM_Collect_Unreachable");
	const double Reachable = Reporter.Find("BM_Collect_Reachable");
	const double Plain = Reporter.Find("BM_Collect_PlainDelete");
	if (Unreachable > 0.0)
	{
		std::printf("Collecting 100,000 unreachable objects: %.1f ns per object", Unreachable * 1e9);
		if (Plain > 0.0)
		{
			std::printf(", plain delete: %.1f ns per object, ratio (collect / delete): %.1f", Plain * 1e9, Unreachable / Plain);
		}
		std::printf("\n");
	}
	if (Reachable > 0.0)
	{
		std::printf("Collecting with 100,000 reachable objects: %.1f ns per object traced\n", Reachable * 1e9);
	}
	benchmark::Shutdown();
	return 0;
}
