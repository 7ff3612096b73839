// The library's file paths against what a user could call instead, on the same data in one run:
// CopyFileObject against cp, GetBytes against a plain read, GetDirectoryContent against a bare scan.

#include "FSLBPLibrary.h"
#include "FSLFile.h"

#include "BenchRatios.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
	namespace fs = std::filesystem;

	// Must stay a multiple of the 1 MiB block in WriteLargeFile; otherwise the file comes out
	// longer than this and the length checks in the read benchmarks fail.
	constexpr std::uintmax_t LargeFileSize = 1ull << 30;
	constexpr int DirectoryEntries = 10000;

	fs::path GRoot;

	// Widens each char to one UTF-16 unit, which is a correct conversion for ASCII alone.
	FString Wide(const std::string& Ascii)
	{
		std::u16string Text(Ascii.begin(), Ascii.end());
		return FString(Text.c_str());
	}

	fs::path LargeFile()
	{
		return GRoot / "large.bin";
	}

	fs::path CopyTarget()
	{
		return GRoot / "copy.bin";
	}

	fs::path ManyEntries()
	{
		return GRoot / "entries";
	}

	// Writes the same 1 MiB block 1024 times to reach 1 GiB.
	void WriteLargeFile()
	{
		std::vector<char> Block(1 << 20);
		for (size_t Index = 0; Index < Block.size(); ++Index)
		{
			// The cast keeps the low 8 bits, so the values wrap: index 0 gives 7, index 9 gives
			// 286 - 256 = 30.
			Block[Index] = static_cast<char>(Index * 31 + 7);
		}
		FILE* Stream = std::fopen(LargeFile().c_str(), "wb");
		for (std::uintmax_t Written = 0; Written < LargeFileSize; Written += Block.size())
		{
			std::fwrite(Block.data(), 1, Block.size(), Stream);
		}
		std::fclose(Stream);
	}

	void WriteManyEntries()
	{
		fs::create_directories(ManyEntries());
		for (int Index = 0; Index < DirectoryEntries; ++Index)
		{
			// Every tenth entry is a folder without an extension, the others are empty files:
			// entry-0 is a folder, entry-1.txt a file. That makes 1,000 folders and 9,000 files.
			const fs::path Entry = ManyEntries() / ("entry-" + std::to_string(Index) + (Index % 10 == 0 ? "" : ".txt"));
			if (Index % 10 == 0)
			{
				fs::create_directory(Entry);
			}
			else
			{
				std::fclose(std::fopen(Entry.c_str(), "wb"));
			}
		}
	}

	// The benchmarks hold the object by a raw pointer that the garbage collector does not see, so
	// it is rooted here. The caller has to call RemoveFromRoot when done.
	UFSLFile* LargeFileObject()
	{
		UFSLFile* File = UFSLFile::MakeFileObject(Wide(GRoot.string()), TEXT("large.bin"));
		File->AddToRoot();
		return File;
	}

	// Each copy starts alike: no earlier copy, and no dirty pages of one being written back meanwhile.
	void RemoveCopy(benchmark::State& State)
	{
		State.PauseTiming();
		// Nothing is removed after a benchmark's last copy, so the first pass of the next one
		// clears it here. When there is no such file, remove just returns false.
		fs::remove(CopyTarget());
		sync();
		State.ResumeTiming();
	}

	void BM_CopyFileObject(benchmark::State& State)
	{
		UFSLFile* File = LargeFileObject();
		const FString Destination = Wide(CopyTarget().string());
		for (auto _ : State)
		{
			RemoveCopy(State);
			bool bSuccess = false;
			UFSLFile* Copied = nullptr;
			UFSLBPLibrary::CopyFileObject(File, Destination, bSuccess, Copied);
			if (!bSuccess)
			{
				State.SkipWithError("CopyFileObject failed");
			}
		}
		File->RemoveFromRoot();
		State.SetBytesProcessed(State.iterations() * LargeFileSize);
	}

	void BM_Cp(benchmark::State& State)
	{
		const std::string Command = "cp '" + LargeFile().string() + "' '" + CopyTarget().string() + "'";
		for (auto _ : State)
		{
			RemoveCopy(State);
			// Nonzero covers a failing cp as well as a shell that could not be started. The start
			// of both processes is part of the measured time.
			if (std::system(Command.c_str()) != 0)
			{
				State.SkipWithError("cp failed");
			}
		}
		State.SetBytesProcessed(State.iterations() * LargeFileSize);
	}

	void BM_GetBytes(benchmark::State& State)
	{
		UFSLFile* File = LargeFileObject();
		for (auto _ : State)
		{
			// The array is made and freed within the iteration, so its memory costs count here
			// just as the buffer's do in BM_PlainRead.
			TArray<uint8> Bytes = File->GetBytes();
			benchmark::DoNotOptimize(Bytes.GetData());
			if (static_cast<std::uintmax_t>(Bytes.Num()) != LargeFileSize)
			{
				State.SkipWithError("GetBytes read short");
			}
		}
		File->RemoveFromRoot();
		State.SetBytesProcessed(State.iterations() * LargeFileSize);
	}

	// The least work that gives the same result as GetBytes: open, ask for the size, allocate once
	// and read until full.
	void BM_PlainRead(benchmark::State& State)
	{
		for (auto _ : State)
		{
			const int Descriptor = open(LargeFile().c_str(), O_RDONLY);
			struct stat Status;
			fstat(Descriptor, &Status);
			// Without an initialiser the buffer is not zeroed first, which would add a pass over 1
			// GiB to the time.
			std::unique_ptr<uint8[]> Bytes(new uint8[Status.st_size]);
			off_t Done = 0;
			// read may deliver less than asked, so it is repeated from where it stopped. End of
			// file or an error leaves Done short, and the check below reports it.
			while (Done < Status.st_size)
			{
				const ssize_t Count = read(Descriptor, Bytes.get() + Done, Status.st_size - Done);
				if (Count <= 0)
				{
					break;
				}
				Done += Count;
			}
			close(Descriptor);
			benchmark::DoNotOptimize(Bytes.get());
			if (static_cast<std::uintmax_t>(Done) != LargeFileSize)
			{
				State.SkipWithError("read short");
			}
		}
		State.SetBytesProcessed(State.iterations() * LargeFileSize);
	}

	void BM_GetDirectoryContent(benchmark::State& State)
	{
		const FString Directory = Wide(ManyEntries().string());
		for (auto _ : State)
		{
			TArray<FString> Names = UFSLBPLibrary::GetDirectoryContent(Directory, true, true);
			// The count comes out right only if the 1,000 folders and the 9,000 files are both
			// listed.
			if (Names.Num() != DirectoryEntries)
			{
				State.SkipWithError("GetDirectoryContent missed entries");
			}
			benchmark::DoNotOptimize(Names.GetData());
		}
		State.SetItemsProcessed(State.iterations() * DirectoryEntries);
	}

	void BM_BareDirectoryScan(benchmark::State& State)
	{
		for (auto _ : State)
		{
			std::vector<std::string> Names;
			DIR* Directory = opendir(ManyEntries().c_str());
			while (const dirent* Entry = readdir(Directory))
			{
				// readdir also returns these two, which would make 10,002 names.
				if (std::strcmp(Entry->d_name, ".") != 0 && std::strcmp(Entry->d_name, "..") != 0)
				{
					// The name is copied because the next readdir may overwrite the entry.
					Names.emplace_back(Entry->d_name);
				}
			}
			closedir(Directory);
			if (Names.size() != DirectoryEntries)
			{
				State.SkipWithError("scan missed entries");
			}
			benchmark::DoNotOptimize(Names.data());
		}
		State.SetItemsProcessed(State.iterations() * DirectoryEntries);
	}

	// The runs over the large file have a fixed count of 4 to bound the data moved. The directory
	// runs have none, so the library picks a count that gives a steady time.
	BENCHMARK(BM_CopyFileObject)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();
	BENCHMARK(BM_Cp)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();
	BENCHMARK(BM_GetBytes)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();
	BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();
	BENCHMARK(BM_GetDirectoryContent)->Unit(benchmark::kMillisecond)->UseRealTime();
	BENCHMARK(BM_BareDirectoryScan)->Unit(benchmark::kMillisecond)->UseRealTime();

	const FBenchRatio Ratios[] = {
		{"CopyFileObject, 1 GiB", "BM_CopyFileObject", "BM_Cp"},
		{"GetBytes, 1 GiB", "BM_GetBytes", "BM_PlainRead"},
		{"GetDirectoryContent, 10,000 entries", "BM_GetDirectoryContent", "BM_BareDirectoryScan"},
	};
}

int main(int ArgumentCount, char** Arguments)
{
	// Comes before the data is made, so that an option such as --help ends the program without
	// writing a gigabyte first.
	benchmark::Initialize(&ArgumentCount, Arguments);
	std::string Template = (fs::temp_directory_path() / "FSLBench-XXXXXX").string();
	if (!mkdtemp(Template.data()))
	{
		return 1;
	}
	GRoot = Template;
	WriteLargeFile();
	WriteManyEntries();
	// Writes the new data out to disk now, so that this does not overlap with the first timed
	// runs.
	sync();

	RunBenchmarksAndPrintRatios(Ratios);

	std::error_code Error;
	// With an error code, a failed clean-up does not throw and the program still ends normally.
	fs::remove_all(GRoot, Error);
	benchmark::Shutdown();
	return 0;
}
