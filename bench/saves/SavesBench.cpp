// A save slot of 10,000 stickers written and read through the engine's save-game functions against the same
// records written and read as JSON with nlohmann-json, and the slot listing of a folder of 10,000 files against a
// bare readdir scan. Everything lives in a temporary project root. Prints the time ratios.

#include "Gameplay/QV_StickerSheet.h"
#include "Library/QV_Library.h"
#include "Saves/QV_SaveGame.h"

#include "Kismet/GameplayStatics.h"
#include "Misc/EngineTestEnvironment.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UObjectGlobals.h"

#include "BenchRatios.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
	// Both sides of every ratio work on these counts, and the labels in Ratios spell them out as
	// text.
	constexpr int32 StickerCount = 10000;
	constexpr int32 FileCount = 10000;

	// The one source record set for both save formats. main creates it before a benchmark runs and
	// keeps it rooted, because the load benchmark collects garbage while it is still needed.
	UQV_SaveGame* GSave = nullptr;

	std::string Utf8(const FString& String)
	{
		return std::string(TCHAR_TO_UTF8(*String));
	}

	FString Engine(const std::string& String)
	{
		return FString(UTF8_TO_TCHAR(String.c_str()));
	}

	// Fills the records with a repeatable pattern that varies each field. Index 9 gives Sticker_9,
	// a rotation Z of 0.2, the translation (13.5, -2.25, 0.5), a Z scale of 1, a set flip flag and
	// a sheet class. Names repeat after 300 records, and every fourth record has no sheet.
	void FillSave(UQV_SaveGame& Save)
	{
		for (int32 Index = 0; Index < StickerCount; ++Index)
		{
			FStickerSaveData& Data = Save.SaveData[Save.SaveData.AddDefaulted()];
			Data.StickerName = FName(*(FString(TEXT("Sticker_")) + FString::FromInt(Index % 300)));
			Data.Transform = FTransform(FQuat(0.0, 0.0, 0.1 * (Index % 7), 1.0), FVector(Index * 1.5, -Index * 0.25, 0.5), FVector(1.0, 1.0, 1.0 + (Index % 3)));
			Data.bIsFlipped = (Index % 2) != 0;
			Data.AttachedToStickerSheet = (Index % 4) ? AQV_StickerSheet::StaticClass() : nullptr;
		}
		Save.SaveName = TEXT("Benchmark");
		Save.CornerName = FName(TEXT("Forest"));
	}

	// The stream that writes this path creates no folders, so it relies on main having filled
	// SaveGames first.
	std::string JsonFile()
	{
		return Utf8(FPaths::ProjectSavedDir()) + "SaveGames/Bench.json";
	}

	nlohmann::json ToJson(const FVector& Vector)
	{
		// A braced list of plain numbers becomes a JSON array, which VectorFromJson reads back by
		// position.
		return {Vector.X, Vector.Y, Vector.Z};
	}

	FVector VectorFromJson(const nlohmann::json& Json)
	{
		return FVector(Json[0].get<double>(), Json[1].get<double>(), Json[2].get<double>());
	}

	void BM_SaveSlot_Engine(benchmark::State& State)
	{
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(UGameplayStatics::SaveGameToSlot(GSave, TEXT("Bench"), 0));
		}
	}

	// Builds the whole document in memory and then writes it in one go. The load benchmark looks
	// up the same keys, so the two must change together.
	void WriteJson()
	{
		nlohmann::json Stickers = nlohmann::json::array();
		for (const FStickerSaveData& Data : GSave->SaveData)
		{
			const FQuat Rotation = Data.Transform.GetRotation();
			UClass* Sheet = Data.AttachedToStickerSheet.Get();
			// Braces whose elements are all pairs starting with a string become a JSON object,
			// while the four rotation numbers become an array. A class is stored by path, with an
			// empty string for none.
			Stickers.push_back({
				{"StickerName", Utf8(Data.StickerName.ToString())},
				{"Rotation", {Rotation.X, Rotation.Y, Rotation.Z, Rotation.W}},
				{"Translation", ToJson(Data.Transform.GetTranslation())},
				{"Scale3D", ToJson(Data.Transform.GetScale3D())},
				{"bIsFlipped", Data.bIsFlipped},
				{"AttachedToStickerSheet", Sheet ? Utf8(Sheet->GetPathName()) : std::string()},
			});
		}
		const nlohmann::json Document = {{"SaveData", std::move(Stickers)}, {"SaveName", Utf8(GSave->SaveName)}, {"CornerName", Utf8(GSave->CornerName.ToString())}};
		// The temporary stream closes at the end of the statement, so the file is complete before
		// anyone reads it.
		std::ofstream(JsonFile(), std::ios::binary) << Document.dump();
	}

	void BM_SaveSlot_Json(benchmark::State& State)
	{
		for (auto _ : State)
		{
			WriteJson();
		}
	}

	void BM_LoadSlot_Engine(benchmark::State& State)
	{
		// Written outside the loop, so the save is not timed and the benchmark also works when it
		// is run alone.
		UGameplayStatics::SaveGameToSlot(GSave, TEXT("Bench"), 0);
		int32 Loads = 0;
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(UGameplayStatics::LoadGameFromSlot(TEXT("Bench"), 0));
			// Every load leaves a new object behind. After loads 8, 16 and so on they are
			// collected with the clock stopped, which bounds memory without charging the
			// collection to the load.
			if (++Loads % 8 == 0)
			{
				State.PauseTiming();
				CollectGarbage(RF_NoFlags);
				State.ResumeTiming();
			}
		}
	}

	void BM_LoadSlot_Json(benchmark::State& State)
	{
		WriteJson();
		for (auto _ : State)
		{
			std::ifstream Input(JsonFile(), std::ios::binary);
			// The extra parentheses around the first iterator keep this from being parsed as a
			// function declaration.
			const std::string Text((std::istreambuf_iterator<char>(Input)), std::istreambuf_iterator<char>());
			// Parsing into a const document means the lookups below cannot add keys, so each key
			// has to exist already.
			const nlohmann::json Document = nlohmann::json::parse(Text);
			TArray<FStickerSaveData> Stickers;
			Stickers.Reserve(static_cast<int32>(Document["SaveData"].size()));
			for (const nlohmann::json& Entry : Document["SaveData"])
			{
				FStickerSaveData& Data = Stickers[Stickers.AddDefaulted()];
				Data.StickerName = FName(*Engine(Entry["StickerName"].get<std::string>()));
				const nlohmann::json& Rotation = Entry["Rotation"];
				Data.Transform = FTransform(FQuat(Rotation[0].get<double>(), Rotation[1].get<double>(), Rotation[2].get<double>(), Rotation[3].get<double>()),
					VectorFromJson(Entry["Translation"]), VectorFromJson(Entry["Scale3D"]));
				Data.bIsFlipped = Entry["bIsFlipped"].get<bool>();
				const std::string Sheet = Entry["AttachedToStickerSheet"].get<std::string>();
				// This finds only a class that is already in memory and loads nothing, which is
				// enough for the compiled-in sheet class.
				Data.AttachedToStickerSheet = Sheet.empty() ? nullptr : static_cast<UClass*>(StaticFindObject(UClass::StaticClass(), nullptr, *Engine(Sheet)));
			}
			benchmark::DoNotOptimize(Stickers.GetData());
		}
	}

	FString ListingFolder()
	{
		return FPaths::ProjectSavedDir() + TEXT("SaveGames");
	}

	void BM_ListSlots_Engine(benchmark::State& State)
	{
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(UQV_ZelbinFunctionLibrary::GetAllSaveGameSlotNames());
		}
	}

	// The baseline reads directory entries only and opens no files. If the folder cannot be
	// opened, the list stays empty.
	void BM_ListSlots_Readdir(benchmark::State& State)
	{
		const std::string Folder = Utf8(ListingFolder());
		for (auto _ : State)
		{
			std::vector<std::string> Names;
			if (DIR* Directory = opendir(Folder.c_str()))
			{
				while (const dirent* Entry = readdir(Directory))
				{
					const std::string Name = Entry->d_name;
					// The length test comes first so that size() - 4 cannot wrap around, and it
					// also drops a file named just ".sav". For "Slot1.sav", 9 characters long, the
					// comparison starts at 5 and "Slot1" is kept.
					if (Entry->d_type == DT_REG && Name.size() > 4 && Name.compare(Name.size() - 4, 4, ".sav") == 0)
					{
						Names.push_back(Name.substr(0, Name.size() - 4));
					}
				}
				closedir(Directory);
			}
			benchmark::DoNotOptimize(Names.data());
		}
	}

	// The strings repeat the function names registered below, so renaming a benchmark means
	// changing both.
	const FBenchRatio Ratios[] = {
		{"Save slot, 10,000 stickers", "BM_SaveSlot_Engine", "BM_SaveSlot_Json"},
		{"Load slot, 10,000 stickers", "BM_LoadSlot_Engine", "BM_LoadSlot_Json"},
		{"List slots, 10,000 files", "BM_ListSlots_Engine", "BM_ListSlots_Readdir"},
	};
}

// Wall-clock time is used because CPU time would leave out the waits for the disk.
BENCHMARK(BM_SaveSlot_Engine)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSlot_Json)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSlot_Engine)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSlot_Json)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListSlots_Engine)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListSlots_Readdir)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int ArgC, char** ArgV)
{
	// Registers the compiled-in classes, which has to happen before NewObject needs one of them.
	ProcessNewlyLoadedUObjects();
	FEngineTestEnvironment Environment;
	if (!Environment.IsValid())
	{
		std::fprintf(stderr, "saves_bench: cannot make a temporary project root\n");
		return 1;
	}
	GSave = NewObject<UQV_SaveGame>();
	GSave->AddToRoot();
	FillSave(*GSave);

	const FString Folder = ListingFolder();
	for (int32 Index = 0; Index < FileCount; ++Index)
	{
		// Every fifth file is one that the listing must skip: Slot0.txt, Slot1.sav and so on,
		// which makes 2,000 .txt and 8,000 .sav files.
		const TCHAR* Extension = (Index % 5 == 0) ? TEXT(".txt") : TEXT(".sav");
		FFileHelper::SaveStringToFile(TEXT(""), *(Folder + TEXT("/Slot") + FString::FromInt(Index) + Extension));
	}

	benchmark::Initialize(&ArgC, ArgV);
	RunBenchmarksAndPrintRatios(Ratios);
	benchmark::Shutdown();
	GSave->RemoveFromRoot();
	return 0;
}
