#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

// How a run's time counts in a ratio.
enum class EBenchMeasure
{
	// Real time of one iteration.
	PerIteration,
	// The inverse of the run's items_per_second, for runs that do many items an iteration.
	PerItem,
};

// One line printed after the runs: the time of Ours against the time of Reference. Both are benchmark names as
// registered, without what Google Benchmark appends for the options ("/iterations:4/real_time"). Without a
// Reference the line gives the time of Ours alone.
struct FBenchRatio
{
	std::string Label;
	std::string Ours;
	std::string Reference;
	EBenchMeasure Measure = EBenchMeasure::PerIteration;
};

// The console output, plus each run's time kept for the ratios.
class FRatioReporter final : public benchmark::ConsoleReporter
{
public:
	void ReportRuns(const std::vector<Run>& Runs) override;

	// In seconds; 0 where the benchmark did not run, failed or counted no items.
	double Seconds(const std::string& Name, EBenchMeasure Measure) const;

	// Ours / Reference, below 1 where ours is faster. A line whose benchmarks were all left out by the filter is not printed.
	void PrintRatios(std::span<const FBenchRatio> Ratios) const;

private:
	struct FTimes
	{
		double PerIteration = 0.0;
		double PerItem = 0.0;
	};

	// Whether the filter let the benchmark run, whatever came of it.
	bool Ran(const std::string& Name) const;

	std::map<std::string, FTimes> Times;
	std::set<std::string> RunNames;
};

// Runs the benchmarks that the command line selects and prints the ratios after them. benchmark::Initialize comes first.
void RunBenchmarksAndPrintRatios(std::span<const FBenchRatio> Ratios);
