// Decoding PNG, JPEG and EXR images of 512 and 2048 pixels a side through the engine's codec
// (compressed bytes in, BGRA at 8 bits out, as a texture load does) against the bare library
// decoding the same bytes into a buffer, and against stb_image where it reads the format.
// The images are made at start-up; the ratios (ours / theirs) are printed after the runs.
// GetTexture runs the whole texture load of a file object: the file read (from the page cache
// after the first run), the decode and the copy into a new texture's mip.
#include "Engine/Texture2D.h"
#include "FSLFile.h"
#include "IImageWrapperModule.h"
#include "Modules/ModuleManager.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UObjectGlobals.h"

#include "BenchRatios.h"
#include "TestEncoders.h"

#include <ImfHeader.h>
#include <ImfIO.h>
#include <ImfRgbaFile.h>
#include <Iex.h>
#include <benchmark/benchmark.h>
#include <spng.h>
#include <stb_image.h>
#include <turbojpeg.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{
	// Smooth gradients under a little noise: compresses like a photograph or a painted sticker, not like a flat fill.
	std::vector<uint8> MakeRgba(int32 Side)
	{
		// The cast comes first so that the product is computed in size_t and not in int32.
		std::vector<uint8> Rgba(size_t(Side) * Side * 4);
		// A fixed seed gives the same images in each run of the program, so times from different
		// runs compare the same work.
		uint32 Seed = 12345;
		for (int32 Y = 0; Y < Side; ++Y)
		{
			for (int32 X = 0; X < Side; ++X)
			{
				// The product wraps modulo 2^32 by design. The noise takes the top 4 bits, since
				// the low bits of such a generator repeat after short periods; 0 to 15 becomes -8
				// to 7.
				Seed = Seed * 1664525u + 1013904223u;
				const int32 Noise = int32(Seed >> 28) - 8;
				uint8* Pixel = Rgba.data() + (size_t(Y) * Side + X) * 4;
				// Clamping keeps the noise from wrapping at the ends: at X = 0 a noise of -8 gives
				// 0, not 248. In the middle of a 512 image the value lies between 119 and 134.
				Pixel[0] = uint8(std::clamp(X * 255 / Side + Noise, 0, 255));
				Pixel[1] = uint8(std::clamp(Y * 255 / Side + Noise, 0, 255));
				Pixel[2] = uint8(std::clamp((X + Y) * 127 / Side + Noise, 0, 255));
				// Alpha falls from 255 at the left to 192 at the right and has no noise, so the
				// images are not fully opaque and the PNG and EXR decoders have real alpha to
				// handle.
				Pixel[3] = uint8(std::clamp(255 - X * 64 / Side, 0, 255));
			}
		}
		return Rgba;
	}

	std::vector<uint8> EncodeJpeg(int32 Side, const std::vector<uint8>& Rgba)
	{
		tjhandle Compressor = tjInitCompress();
		unsigned char* Buffer = nullptr;
		unsigned long Size = 0;
		// With a null buffer and no flags, TurboJPEG allocates the output itself, which is why it
		// goes back through tjFree. The format has no alpha, so that channel is dropped here.
		tjCompress2(Compressor, Rgba.data(), Side, Side * 4, Side, TJPF_RGBA, &Buffer, &Size, TJSAMP_420, 90, 0);
		std::vector<uint8> Jpeg(Buffer, Buffer + Size);
		tjFree(Buffer);
		tjDestroy(Compressor);
		return Jpeg;
	}

	// Lets OpenEXR read an image from a vector, so that BareOpenExr times no file access. The
	// stream keeps a reference and no copy: the vector must outlive it and stay unchanged.
	class FMemoryIStream final : public Imf::IStream
	{
	public:
		FMemoryIStream(const std::vector<uint8>& InBytes)
			: Imf::IStream("memory"), Bytes(InBytes)
		{
		}
		// True lets OpenEXR ask for pointers into the data through readMemoryMapped instead of
		// having it copied by read.
		bool isMemoryMapped() const override { return true; }
		char* readMemoryMapped(int Count) override
		{
			// A request past the end throws and leaves Pos where it was; reading exactly up to the
			// end is allowed.
			if (Pos + size_t(Count) > Bytes.size())
			{
				throw Iex::InputExc("end of file");
			}
			// The interface wants a non-const pointer; it leads straight into the vector's bytes.
			char* Result = const_cast<char*>(reinterpret_cast<const char*>(Bytes.data() + Pos));
			Pos += size_t(Count);
			return Result;
		}
		bool read(char Out[], int Count) override
		{
			// Going through readMemoryMapped gives this path the same bounds check and the same
			// advance of Pos. The result turns false once the last byte has been read, as IStream
			// expects.
			std::memcpy(Out, readMemoryMapped(Count), size_t(Count));
			return Pos < Bytes.size();
		}
		uint64_t tellg() override { return Pos; }
		// The target is not checked here; a position past the end makes the next read throw.
		void seekg(uint64_t Target) override { Pos = size_t(Target); }

	private:
		const std::vector<uint8>& Bytes;
		size_t Pos = 0;
	};

	std::vector<uint8> EncodeExr(int32 Side, const std::vector<uint8>& Rgba)
	{
		std::vector<ImageTest::FExrPixel> Pixels(size_t(Side) * Side);
		for (size_t Index = 0; Index < Pixels.size(); ++Index)
		{
			const uint8* Pixel = Rgba.data() + Index * 4;
			// Maps 0 to 255 onto 0.0 to 1.0, so 51 becomes 0.2.
			Pixels[Index] = {Pixel[0] / 255.0f, Pixel[1] / 255.0f, Pixel[2] / 255.0f, Pixel[3] / 255.0f};
		}
		ImageTest::FExrOptions Options;
		// The window maxima are inclusive: a side of 512 ends at 511.
		Options.DisplayMaxX = Options.DisplayMaxY = Options.DataMaxX = Options.DataMaxY = Side - 1;
		return ImageTest::EncodeExr(Options, Pixels);
	}

	struct FSample
	{
		std::vector<uint8> Png;
		std::vector<uint8> Jpeg;
		std::vector<uint8> Exr;
	};

	// Makes the three images of a size on the first request and keeps them until the program ends.
	// Callers hold references into the map, which stay valid because std::map does not move its
	// entries when others are added.
	const FSample& Sample(int32 Side)
	{
		static std::map<int32, FSample> Samples;
		auto Found = Samples.find(Side);
		if (Found == Samples.end())
		{
			const std::vector<uint8> Rgba = MakeRgba(Side);
			Found = Samples.emplace(Side, FSample{ImageTest::EncodePng(Side, Side, Rgba), EncodeJpeg(Side, Rgba), EncodeExr(Side, Rgba)}).first;
		}
		return Found->second;
	}

	const std::vector<uint8>& Bytes(EImageFormat Format, int32 Side)
	{
		const FSample& Images = Sample(Side);
		// Whatever is neither PNG nor JPEG gets the EXR bytes.
		return Format == EImageFormat::PNG ? Images.Png : Format == EImageFormat::JPEG ? Images.Jpeg : Images.Exr;
	}

	void ThroughImageWrapper(benchmark::State& State, EImageFormat Format, int32 Side)
	{
		// Fetched before the loop, so making the image is never part of the measured time.
		const std::vector<uint8>& Compressed = Bytes(Format, Side);
		for (auto _ : State)
		{
			// As a texture load does: the module by its name (loaded once, then found), a new codec per image.
			IImageWrapperModule& Module = FModuleManager::LoadModuleChecked<IImageWrapperModule>(TEXT("ImageWrapper"));
			const TSharedPtr<IImageWrapper> Wrapper = Module.CreateImageWrapper(Format);
			// A new array for each image, so its allocation is timed as the output buffers of the
			// bare decoders are.
			TArray<uint8> Raw;
			if (!Wrapper->SetCompressed(Compressed.data(), int64(Compressed.size())) || !Wrapper->GetRaw(ERGBFormat::BGRA, 8, Raw))
			{
				State.SkipWithError("decoding failed");
				break;
			}
			benchmark::DoNotOptimize(Raw.GetData());
		}
	}

	std::filesystem::path SampleFolder()
	{
		// The process id keeps two runs at the same time apart. Being static, the path is worked
		// out once, so main removes the very folder that was written.
		static const std::filesystem::path Folder = std::filesystem::temp_directory_path() / ("image_decode_bench-" + std::to_string(::getpid()));
		return Folder;
	}

	std::string SampleFileName(EImageFormat Format, int32 Side)
	{
		return std::to_string(Side) + (Format == EImageFormat::PNG ? ".png" : Format == EImageFormat::JPEG ? ".jpg" : ".exr");
	}

	// Has to run before the benchmarks, as ThroughGetTexture opens these files. It also makes the
	// images of both sizes through Bytes, so the later benchmarks find them ready.
	void WriteSampleFiles()
	{
		std::filesystem::create_directories(SampleFolder());
		for (int32 Side : {512, 2048})
		{
			for (EImageFormat Format : {EImageFormat::PNG, EImageFormat::JPEG, EImageFormat::EXR})
			{
				const std::vector<uint8>& Compressed = Bytes(Format, Side);
				// The stream is closed at the end of each pass, which writes its remaining bytes
				// out.
				std::ofstream Stream(SampleFolder() / SampleFileName(Format, Side), std::ios::binary | std::ios::trunc);
				Stream.write(reinterpret_cast<const char*>(Compressed.data()), std::streamsize(Compressed.size()));
			}
		}
	}

	void ThroughGetTexture(benchmark::State& State, EImageFormat Format, int32 Side)
	{
		const std::string Folder = SampleFolder().string();
		const std::string Name = SampleFileName(Format, Side);
		UFSLFile* File = UFSLFile::MakeFileObject(FString(std::u16string(Folder.begin(), Folder.end()).c_str()), FString(std::u16string(Name.begin(), Name.end()).c_str()));
		// Keeps the file object alive through the collections in the loop, which would not see
		// this raw pointer.
		File->AddToRoot();
		// Textures made since the last collection; at 8 they are collected, which limits the
		// memory they hold.
		int32 Uncollected = 0;
		for (auto _ : State)
		{
			EImageConversionResult Result = EImageConversionResult::UnknownError;
			UTexture2D* Texture = nullptr;
			File->GetTexture(Result, Texture);
			if (Result != EImageConversionResult::Success)
			{
				State.SkipWithError("decoding failed");
				break;
			}
			benchmark::DoNotOptimize(Texture);
			// Each call leaves a texture for the collector; clear them out of the timed part, as a game's frames would.
			if (++Uncollected == 8)
			{
				State.PauseTiming();
				CollectGarbage(RF_NoFlags);
				Uncollected = 0;
				State.ResumeTiming();
			}
		}
		File->RemoveFromRoot();
		// Takes up to 7 textures left from the loop and, as it is no longer rooted, the file
		// object, so that the next benchmark does not start with this one's garbage.
		CollectGarbage(RF_NoFlags);
	}

	void BareSpng(benchmark::State& State, int32 Side)
	{
		const std::vector<uint8>& Png = Bytes(EImageFormat::PNG, Side);
		for (auto _ : State)
		{
			// A context decodes one image, so each iteration needs its own.
			spng_ctx* Context = spng_ctx_new(0);
			spng_set_png_buffer(Context, Png.data(), Png.size());
			size_t Size = 0;
			// Four bytes a pixel: 1,048,576 for a side of 512.
			spng_decoded_image_size(Context, SPNG_FMT_RGBA8, &Size);
			// Left uninitialised, as the codec's own array is: the decoder writes every byte.
			const std::unique_ptr<uint8[]> Out = std::make_unique_for_overwrite<uint8[]>(Size);
			// The flag applies transparency from a tRNS chunk if the image has one. The output
			// stays in RGBA order, whereas ThroughImageWrapper asks for BGRA.
			if (spng_decode_image(Context, Out.get(), Size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0)
			{
				// There is no break here, so the context is still freed below.
				State.SkipWithError("decoding failed");
			}
			benchmark::DoNotOptimize(Out.get());
			spng_ctx_free(Context);
		}
	}

	void BareTurboJpeg(benchmark::State& State, int32 Side)
	{
		const std::vector<uint8>& Jpeg = Bytes(EImageFormat::JPEG, Side);
		// The best a caller can do: one handle for every decode.
		tjhandle Decompressor = tjInitDecompress();
		for (auto _ : State)
		{
			const std::unique_ptr<uint8[]> Out = std::make_unique_for_overwrite<uint8[]>(size_t(Side) * Side * 4);
			// Decodes straight into BGRA with rows of Side * 4 bytes; the alpha that JPEG lacks is
			// filled in as opaque.
			if (tjDecompress2(Decompressor, Jpeg.data(), Jpeg.size(), Out.get(), Side, Side * 4, Side, TJPF_BGRA, 0) != 0)
			{
				State.SkipWithError("decoding failed");
			}
			benchmark::DoNotOptimize(Out.get());
		}
		tjDestroy(Decompressor);
	}

	// Stops at OpenEXR's own half-float pixels; the step to 8 bits that ThroughImageWrapper asks
	// for is not part of this time.
	void BareOpenExr(benchmark::State& State, int32 Side)
	{
		const std::vector<uint8>& Exr = Bytes(EImageFormat::EXR, Side);
		for (auto _ : State)
		{
			FMemoryIStream Stream(Exr);
			// The 0 means no worker threads, so the decoding runs on the calling thread. The file
			// uses the stream until it is destroyed, so the stream is declared first.
			Imf::RgbaInputFile File(Stream, 0);
			std::vector<Imf::Rgba> Out(size_t(Side) * Side);
			// The strides count pixels, not bytes: 1 to the next pixel, Side to the next row. The
			// base is pixel (0, 0), where the image's data window starts.
			File.setFrameBuffer(Out.data(), 1, size_t(Side));
			// Both row numbers are inclusive.
			File.readPixels(0, Side - 1);
			benchmark::DoNotOptimize(Out.data());
		}
	}

	void StbImage(benchmark::State& State, EImageFormat Format, int32 Side)
	{
		const std::vector<uint8>& Compressed = Bytes(Format, Side);
		for (auto _ : State)
		{
			int Width = 0;
			int Height = 0;
			int Channels = 0;
			// The last argument asks for four channels whatever the file has; Channels still
			// receives the file's own count, such as 3 for a JPEG.
			stbi_uc* Pixels = stbi_load_from_memory(Compressed.data(), int(Compressed.size()), &Width, &Height, &Channels, 4);
			if (!Pixels)
			{
				State.SkipWithError("decoding failed");
				break;
			}
			benchmark::DoNotOptimize(Pixels);
			stbi_image_free(Pixels);
		}
	}

	// Each format's decoders other than ours, by the names they run under.
	const struct
	{
		// These strings have to match the name parts that main registers, or the ratio lines find
		// no result.
		const char* Format;
		std::vector<const char*> Others;
	} OtherDecoders[] = {
		{"PNG", {"libspng", "stb_image"}},
		{"JPEG", {"TurboJPEG", "stb_image"}},
		{"EXR", {"OpenEXR"}},
	};

	// Both of our paths against every other decoder of the format, at each size.
	std::vector<FBenchRatio> Ratios()
	{
		std::vector<FBenchRatio> Result;
		for (const char* Ours : {"ImageWrapper", "GetTexture"})
		{
			for (const auto& [Format, Others] : OtherDecoders)
			{
				for (const char* Side : {"512", "2048"})
				{
					const std::string Prefix = std::string(Format) + "/" + Side + "/";
					for (const char* Other : Others)
					{
						// Builds pairs such as "PNG/512/ImageWrapper" against "PNG/512/libspng".
						// Each of our paths gets four lines for PNG, four for JPEG and two for
						// EXR, 20 in all.
						Result.push_back({std::string(Format) + " " + Side + " x " + Side, Prefix + Ours, Prefix + Other});
					}
				}
			}
		}
		return Result;
	}
}

int main(int ArgCount, char** Args)
{
	// Registers the reflected classes, which has to happen before the benchmarks create objects of
	// them.
	ProcessNewlyLoadedUObjects();
	WriteSampleFiles();
	for (int32 Side : {512, 2048})
	{
		const std::string Size = std::to_string(Side);
		for (EImageFormat Format : {EImageFormat::PNG, EImageFormat::JPEG, EImageFormat::EXR})
		{
			const char* FormatName = Format == EImageFormat::PNG ? "PNG/" : Format == EImageFormat::JPEG ? "JPEG/" : "EXR/";
			// The whole string, slashes included, is the function name under which FRatioReporter
			// stores the time. No option is set that would change it; the unit affects only the
			// console table.
			benchmark::RegisterBenchmark((FormatName + Size + "/GetTexture").c_str(), ThroughGetTexture, Format, Side)->Unit(benchmark::kMillisecond);
		}
		benchmark::RegisterBenchmark(("PNG/" + Size + "/ImageWrapper").c_str(), ThroughImageWrapper, EImageFormat::PNG, Side)->Unit(benchmark::kMillisecond);
		benchmark::RegisterBenchmark(("PNG/" + Size + "/libspng").c_str(), BareSpng, Side)->Unit(benchmark::kMillisecond);
		benchmark::RegisterBenchmark(("PNG/" + Size + "/stb_image").c_str(), StbImage, EImageFormat::PNG, Side)->Unit(benchmark::kMillisecond);
		benchmark::RegisterBenchmark(("JPEG/" + Size + "/ImageWrapper").c_str(), ThroughImageWrapper, EImageFormat::JPEG, Side)->Unit(benchmark::kMillisecond);
		benchmark::RegisterBenchmark(("JPEG/" + Size + "/TurboJPEG").c_str(), BareTurboJpeg, Side)->Unit(benchmark::kMillisecond);
		benchmark::RegisterBenchmark(("JPEG/" + Size + "/stb_image").c_str(), StbImage, EImageFormat::JPEG, Side)->Unit(benchmark::kMillisecond);
		benchmark::RegisterBenchmark(("EXR/" + Size + "/ImageWrapper").c_str(), ThroughImageWrapper, EImageFormat::EXR, Side)->Unit(benchmark::kMillisecond);
		benchmark::RegisterBenchmark(("EXR/" + Size + "/OpenEXR").c_str(), BareOpenExr, Side)->Unit(benchmark::kMillisecond);
	}
	benchmark::Initialize(&ArgCount, Args);
	// The temporary vector lives until the call returns, so the span over it stays valid for the
	// whole run.
	RunBenchmarksAndPrintRatios(Ratios());
	benchmark::Shutdown();
	std::error_code Error;
	// With an error code, a folder that cannot be removed does not throw at the end of the run.
	std::filesystem::remove_all(SampleFolder(), Error);
	return 0;
}
