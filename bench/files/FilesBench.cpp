// CopyFile and CopyDirectoryTree of the platform file against cp and cp -r on the same data: one file of 1 GiB and a
// tree of 10,000 small files, all in a temporary folder that is removed at the end. Prints the time ratios.

#include "CoreMinimal.h"
#include "GenericPlatform/GenericPlatformFile.h"
#include "HAL/PlatformFileManager.h"

#include "BenchRatios.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
	// Set once in main, before the data is made; the source and target paths are all built from
	// it.
	std::string GRoot;

	// Turns each byte into one character, without decoding UTF-8. The step through unsigned char
	// keeps a byte above 0x7F from being sign-extended.
	FString Engine(const std::string& Path)
	{
		FString Result;
		for (char Char : Path)
		{
			Result.AppendChar(static_cast<TCHAR>(static_cast<unsigned char>(Char)));
		}
		return Result;
	}

	IPlatformFile& PlatformFile()
	{
		return FPlatformFileManager::Get().GetPlatformFile();
	}

	// Fills the file with xorshift output, so the content has no simple pattern, and the same seed
	// gives the same bytes again. False means that the open, a write or the close failed.
	bool WriteRandomFile(const std::string& Path, size_t Size, uint64_t Seed)
	{
		const int Descriptor = open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
		if (Descriptor < 0)
		{
			return false;
		}
		std::vector<uint64_t> Block(1 << 20);
		// The + 1 matters for seed 0, which the first file of the tree uses: xorshift never leaves
		// a state of 0 and would write zeros only.
		uint64_t State = Seed * 0x9E3779B97F4A7C15ull + 1;
		size_t Left = Size;
		while (Left > 0)
		{
			for (uint64_t& Word : Block)
			{
				State ^= State << 13;
				State ^= State >> 7;
				State ^= State << 17;
				Word = State;
			}
			// A block is 8 MiB, so the 1 GiB file takes 128 rounds; a small file takes one round
			// and writes just the start of the block.
			const size_t Chunk = Left < Block.size() * sizeof(uint64_t) ? Left : Block.size() * sizeof(uint64_t);
			// A short write counts as a failure too; it is not continued.
			if (write(Descriptor, Block.data(), Chunk) != static_cast<ssize_t>(Chunk))
			{
				close(Descriptor);
				return false;
			}
			Left -= Chunk;
		}
		// Some file systems report a failed write only at close, so its result counts as well.
		return close(Descriptor) == 0;
	}

	bool MakeData()
	{
		if (!WriteRandomFile(GRoot + "/large.bin", size_t(1) << 30, 1))
		{
			return false;
		}
		for (int Folder = 0; Folder < 100; ++Folder)
		{
			const std::string Dir = GRoot + "/tree/d" + std::to_string(Folder);
			// The result is not looked at here: without the folder, the first open below fails and
			// ends the setup.
			PlatformFile().CreateDirectoryTree(*Engine(Dir));
			for (int File = 0; File < 100; ++File)
			{
				// Sizes run from 512 to 4607 bytes. File 0 of folder 1 has number 100: 512 + 3700
				// % 4096 = 4212.
				if (!WriteRandomFile(Dir + "/f" + std::to_string(File) + ".dat", 512 + ((Folder * 100 + File) * 37) % 4096, Folder * 100 + File))
				{
					return false;
				}
			}
		}
		return true;
	}

	// The path may be a file or a folder, so both deletions are tried and their results ignored.
	void Remove(const std::string& Path)
	{
		PlatformFile().DeleteDirectoryRecursively(*Engine(Path));
		PlatformFile().DeleteFile(*Engine(Path));
	}

	int Run(const std::string& Command)
	{
		return std::system(Command.c_str());
	}

	// Times the copies alone: what each leaves at Target is removed outside the timed part.
	template<class FCopy>
	void TimeCopies(benchmark::State& State, const std::string& Target, const char* Failure, FCopy Copy)
	{
		for (auto _ : State)
		{
			if (!Copy())
			{
				State.SkipWithError(Failure);
			}
			State.PauseTiming();
			// Each copy has to start without a target. For cp -r this also decides the result:
			// with the folder already there, it would copy the tree into it, as tree-copy/tree.
			Remove(Target);
			State.ResumeTiming();
		}
	}

	void BM_CopyFile_Engine(benchmark::State& State)
	{
		const FString From = Engine(GRoot + "/large.bin");
		const FString To = Engine(GRoot + "/large-copy.bin");
		// The destination is the first argument, the source the second.
		TimeCopies(State, GRoot + "/large-copy.bin", "CopyFile failed", [&] { return PlatformFile().CopyFile(*To, *From); });
		// Adds a bytes-per-second column to the console table; the ratio itself uses the time per
		// iteration.
		State.SetBytesProcessed(State.iterations() * (int64_t(1) << 30));
	}

	// The time includes starting a shell and the cp process, because std::system does both in each
	// iteration.
	void BM_CopyFile_cp(benchmark::State& State)
	{
		const std::string Command = "cp '" + GRoot + "/large.bin' '" + GRoot + "/large-copy.bin'";
		TimeCopies(State, GRoot + "/large-copy.bin", "cp failed", [&] { return Run(Command) == 0; });
		State.SetBytesProcessed(State.iterations() * (int64_t(1) << 30));
	}

	void BM_CopyDirectoryTree_Engine(benchmark::State& State)
	{
		const FString From = Engine(GRoot + "/tree");
		const FString To = Engine(GRoot + "/tree-copy");
		TimeCopies(State, GRoot + "/tree-copy", "CopyDirectoryTree failed", [&] { return PlatformFile().CopyDirectoryTree(*To, *From, false); });
		// The 100 folders of 100 files that MakeData writes; the two have to change together.
		State.SetItemsProcessed(State.iterations() * 10000);
	}

	void BM_CopyDirectoryTree_cp(benchmark::State& State)
	{
		const std::string Command = "cp -r '" + GRoot + "/tree' '" + GRoot + "/tree-copy'";
		TimeCopies(State, GRoot + "/tree-copy", "cp -r failed", [&] { return Run(Command) == 0; });
		State.SetItemsProcessed(State.iterations() * 10000);
	}

	// The names must equal the function names given to BENCHMARK below, since the results are
	// looked up by them.
	const FBenchRatio Ratios[] = {
		{"CopyFile, 1 GiB", "BM_CopyFile_Engine", "BM_CopyFile_cp"},
		{"CopyDirectoryTree, 10,000 files", "BM_CopyDirectoryTree_Engine", "BM_CopyDirectoryTree_cp"},
	};
}

// Real time is needed for a fair comparison: cp works in a child process, whose CPU time is not
// counted for this one. The fixed count limits each benchmark to three copies.
BENCHMARK(BM_CopyFile_Engine)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyFile_cp)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyDirectoryTree_Engine)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyDirectoryTree_cp)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int ArgC, char** ArgV)
{
	const char* Temp = std::getenv("TMPDIR");
	// mkdtemp replaces the six X in place, so the string must be writable and holds the real
	// folder name afterwards.
	std::string Template = std::string(Temp && *Temp ? Temp : "/tmp") + "/brevamir-files-bench-XXXXXX";
	if (!mkdtemp(Template.data()))
	{
		std::fprintf(stderr, "files_bench: cannot make a temporary folder\n");
		return 1;
	}
	GRoot = Template;
	int Status = 0;
	if (!MakeData())
	{
		std::fprintf(stderr, "files_bench: cannot write the test data in %s\n", GRoot.c_str());
		Status = 1;
	}
	else
	{
		benchmark::Initialize(&ArgC, ArgV);
		RunBenchmarksAndPrintRatios(Ratios);
		benchmark::Shutdown();
	}
	// Also reached when MakeData fails, so a partly written data set does not stay behind.
	Remove(GRoot);
	return Status;
}
