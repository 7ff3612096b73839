/*
 * Hides the C++ type of a container behind a table of function pointers, so that code holding a
 * void* can construct, copy, resize, search and walk it. The two templates fill one constant table
 * per container type with lambdas that cast the void* back and call the container's own methods.
 * The caller owns the memory: it supplies Size bytes at Alignment, calls Construct before other
 * operations and Destruct last. The casts are unchecked, so a table fits only the container type
 * it was made from.
 */
#pragma once

#include "CoreMinimal.h"

#include <new>
#include <type_traits>

// What a reflected array or map property needs of its container type: the generated code points
// each such property at the operations of its own C++ type, so the engine never assumes a layout.
struct FScriptArrayOps
{
	SIZE_T Size;
	SIZE_T Alignment;
	void (*Construct)(void* Array);
	void (*Destruct)(void* Array);
	// Assigns over Dest, which must already be constructed.
	void (*Copy)(void* Dest, const void* Src);
	int32 (*Num)(const void* Array);
	// Element i starts i * ElementSize bytes in: with 4-byte elements, index 3 is at offset 12.
	// Fetch the pointer again after Resize, which may move the storage.
	uint8* (*GetData)(void* Array);
	// Elements added are default-constructed, elements removed are destroyed.
	void (*Resize)(void* Array, int32 NewNum);
	int32 ElementSize;
};

struct FScriptMapOps
{
	SIZE_T Size;
	SIZE_T Alignment;
	void (*Construct)(void* Map);
	void (*Destruct)(void* Map);
	void (*Copy)(void* Dest, const void* Src);
	int32 (*Num)(const void* Map);
	void (*Empty)(void* Map);
	// The value stored under Key, added default-constructed when missing.
	void* (*FindOrAdd)(void* Map, const void* Key);
	// Null when Key is missing; the map is left unchanged.
	void* (*Find)(void* Map, const void* Key);
	bool (*Remove)(void* Map, const void* Key);
	void (*ForEach)(void* Map, void (*Visit)(void* Context, const void* Key, void* Value), void* Context);
};

namespace UECodeGen_Private
{
	// Strips C array bounds, so a property declared as TArray<int32>[4] gets the table of a single
	// TArray<int32>.
	template<typename T>
	struct TContainerOf
	{
		using Type = std::remove_all_extents_t<T>;
	};

	template<typename InArrayType>
	struct TScriptArrayOps
	{
		using ArrayType = typename TContainerOf<InArrayType>::Type;
		using ElementType = typename ArrayType::ElementType;

		static const FScriptArrayOps Ops;
	};

	// Initialized by position, so the order must match FScriptArrayOps; swapping Construct and
	// Destruct would still compile.
	template<typename InArrayType>
	const FScriptArrayOps TScriptArrayOps<InArrayType>::Ops = {
		sizeof(ArrayType),
		alignof(ArrayType),
		[](void* Array) { new (Array) ArrayType(); },
		[](void* Array) { static_cast<ArrayType*>(Array)->~ArrayType(); },
		[](void* Dest, const void* Src) { *static_cast<ArrayType*>(Dest) = *static_cast<const ArrayType*>(Src); },
		[](const void* Array) -> int32 { return static_cast<const ArrayType*>(Array)->Num(); },
		[](void* Array) -> uint8* { return reinterpret_cast<uint8*>(static_cast<ArrayType*>(Array)->GetData()); },
		[](void* Array, int32 NewNum) { static_cast<ArrayType*>(Array)->SetNum(NewNum); },
		static_cast<int32>(sizeof(ElementType)),
	};

	template<typename InMapType>
	struct TScriptMapOps
	{
		using MapType = typename TContainerOf<InMapType>::Type;
		using KeyType = typename MapType::KeyType;
		using ValueType = typename MapType::ValueType;

		static const FScriptMapOps Ops;
	};

	template<typename InMapType>
	const FScriptMapOps TScriptMapOps<InMapType>::Ops = {
		sizeof(MapType),
		alignof(MapType),
		[](void* Map) { new (Map) MapType(); },
		[](void* Map) { static_cast<MapType*>(Map)->~MapType(); },
		[](void* Dest, const void* Src) { *static_cast<MapType*>(Dest) = *static_cast<const MapType*>(Src); },
		[](const void* Map) -> int32 { return static_cast<const MapType*>(Map)->Num(); },
		[](void* Map) { static_cast<MapType*>(Map)->Empty(); },
		[](void* Map, const void* Key) -> void* { return &static_cast<MapType*>(Map)->FindOrAdd(*static_cast<const KeyType*>(Key)); },
		[](void* Map, const void* Key) -> void* { return static_cast<MapType*>(Map)->Find(*static_cast<const KeyType*>(Key)); },
		[](void* Map, const void* Key) -> bool { return static_cast<MapType*>(Map)->Remove(*static_cast<const KeyType*>(Key)) > 0; },
		[](void* Map, void (*Visit)(void* Context, const void* Key, void* Value), void* Context) {
			// Visit receives addresses inside the map, so it must not add or remove entries during
			// the walk.
			for (auto& Pair : *static_cast<MapType*>(Map))
			{
				Visit(Context, &Pair.Key, &Pair.Value);
			}
		},
	};
}
