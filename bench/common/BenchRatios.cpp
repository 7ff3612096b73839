/*
 * Keeps the time of each finished benchmark while the usual console table prints, then sets those
 * times against each other in ratio lines. Google Benchmark hands results to ReportRuns, which
 * fills two containers keyed by the bare function name; Seconds and Ran read them back, so
 * PrintRatios has to follow the runs. A time of 0 stands for "no usable result" throughout, and
 * PrintRatios divides only after both times prove positive.
 */
#include "BenchRatios.h"

#include <cstdio>

namespace
{
	// Tries the units from the finest up and takes the first that gives less than 1000; seconds
	// take whatever is left. 0.0025 s is 2500000 ns, then 2500 us, then fits as "2.500 ms".
	std::string FormatSeconds(double Seconds)
	{
		static constexpr struct
		{
			double Scale;
			const char* Unit;
		} Units[] = {{1e9, "ns"}, {1e6, "us"}, {1e3, "ms"}, {1.0, "s"}};
		for (const auto& Unit : Units)
		{
			if (Seconds * Unit.Scale < 1000.0 || Unit.Scale == 1.0)
			{
				char Text[64];
				std::snprintf(Text, sizeof(Text), "%.3f %s", Seconds * Unit.Scale, Unit.Unit);
				return Text;
			}
		}
		return {};
	}

	const char* MeasureSuffix(EBenchMeasure Measure)
	{
		return Measure == EBenchMeasure::PerItem ? " per item" : "";
	}
}

void FRatioReporter::ReportRuns(const std::vector<Run>& Runs)
{
	ConsoleReporter::ReportRuns(Runs);
	for (const Run& Result : Runs)
	{
		// With repetitions the mean stands for the benchmark; it comes after the single runs and replaces them.
		if (Result.run_type == Run::RT_Aggregate && Result.aggregate_name != "mean")
		{
			continue;
		}
		const std::string& Name = Result.run_name.function_name;
		RunNames.insert(Name);
		// A failed run drops the time stored under its name, but the name stays in RunNames, so
		// PrintRatios reports a missing result instead of skipping the line.
		if (Result.error_occurred || Result.iterations <= 0)
		{
			Times.erase(Name);
			continue;
		}
		FTimes& Entry = Times[Name];
		// The adjusted time is per iteration in the run's own unit, and the multiplier is that
		// unit's count per second: 250 ms / 1000 = 0.25 s.
		Entry.PerIteration = Result.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(Result.time_unit);
		const auto Items = Result.counters.find("items_per_second");
		Entry.PerItem = Items != Result.counters.end() && Items->second.value > 0.0 ? 1.0 / Items->second.value : 0.0;
	}
}

double FRatioReporter::Seconds(const std::string& Name, EBenchMeasure Measure) const
{
	const auto Found = Times.find(Name);
	if (Found == Times.end())
	{
		return 0.0;
	}
	return Measure == EBenchMeasure::PerItem ? Found->second.PerItem : Found->second.PerIteration;
}

bool FRatioReporter::Ran(const std::string& Name) const
{
	return RunNames.contains(Name);
}

void FRatioReporter::PrintRatios(std::span<const FBenchRatio> Ratios) const
{
	bool bHeaderPrinted = false;
	for (const FBenchRatio& Ratio : Ratios)
	{
		const double Ours = Seconds(Ratio.Ours, Ratio.Measure);
		const double Reference = Ratio.Reference.empty() ? 0.0 : Seconds(Ratio.Reference, Ratio.Measure);
		const bool bRan = Ran(Ratio.Ours) || (!Ratio.Reference.empty() && Ran(Ratio.Reference));
		if (!bRan)
		{
			continue;
		}
		if (!bHeaderPrinted)
		{
			std::printf("\nRatios, ours / reference (below 1: ours is faster)\n");
			bHeaderPrinted = true;
		}
		const char* Suffix = MeasureSuffix(Ratio.Measure);
		if (Ratio.Reference.empty())
		{
			if (Ours > 0.0)
			{
				std::printf("  %s: %s %s%s\n", Ratio.Label.c_str(), Ratio.Ours.c_str(), FormatSeconds(Ours).c_str(), Suffix);
			}
			else
			{
				std::printf("  %s: no result from %s\n", Ratio.Label.c_str(), Ratio.Ours.c_str());
			}
		}
		else if (Ours > 0.0 && Reference > 0.0)
		{
			std::printf("  %s: %.2f (%s %s%s / %s %s%s)\n", Ratio.Label.c_str(), Ours / Reference, Ratio.Ours.c_str(), FormatSeconds(Ours).c_str(), Suffix,
				Ratio.Reference.c_str(), FormatSeconds(Reference).c_str(), Suffix);
		}
		else
		{
			// When both times are missing, the line names Ours.
			std::printf("  %s: no result from %s\n", Ratio.Label.c_str(), (Ours > 0.0 ? Ratio.Reference : Ratio.Ours).c_str());
		}
	}
}

void RunBenchmarksAndPrintRatios(std::span<const FBenchRatio> Ratios)
{
	FRatioReporter Reporter;
	benchmark::RunSpecifiedBenchmarks(&Reporter);
	Reporter.PrintRatios(Ratios);
	std::fflush(stdout);
}
