#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace bw {

// Prints one "name value unit" line.
void Report(std::string_view name, double value, std::string_view unit);

template <class Work>
double MillisecondsOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// 0.5 is the median and 1 the largest.
double Percentile(std::vector<double> samples, double share);
double ResidentMegabytes();

// That many level numbers, spread over the map.
std::vector<int> SampleLevels(int count);

void MeasureStart();
void MeasureDrawnFrames();
void MeasureEngine();
void MeasureLevels();
void MeasureSimulation();
void MeasureMemory();
void MeasureDrawing();
void MeasureData();
void MeasureStoreLog();
void MeasureMap();
double FloorResidentMegabytes();

// What bench runs in a program of its own, to be measured from the outside as the floor is.
void ServeStart();
void ServeDrawing();

}  // namespace bw
