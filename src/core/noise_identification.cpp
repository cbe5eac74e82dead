#include "core/noise_identification.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kovia {

namespace {

// Removes the least-squares polynomial of degree 1 or 2 over the index, through the discrete
// orthogonal polynomials of equally spaced points (1, t - c, (t - c)^2 - s), which need no
// system of equations and lose no digits to a large index.
void removeTrend(std::vector<double>& z, int degree) {
  const std::size_t n = z.size();
  const double centre = 0.5 * static_cast<double>(n - 1);
  const double spread = (static_cast<double>(n) * static_cast<double>(n) - 1.0) / 12.0;  // mean of (t - c)^2
  double mean = 0.0;
  for (const double v : z) mean += v;
  mean /= static_cast<double>(n);
  double s1 = 0.0, q1 = 0.0, s2 = 0.0, q2 = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) - centre;
    const double p2 = t * t - spread;
    s1 += (z[i] - mean) * t;
    q1 += t * t;
    s2 += (z[i] - mean) * p2;
    q2 += p2 * p2;
  }
  const double b1 = q1 > 0.0 ? s1 / q1 : 0.0;
  const double b2 = degree >= 2 && q2 > 0.0 ? s2 / q2 : 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) - centre;
    z[i] -= mean + b1 * t + b2 * (t * t - spread);
  }
}

// z[b] = the mean of data[b m .. (b + 1) m - 1], each block summed from its first value on.
// Four blocks are summed side by side: each keeps its own order of additions, and the four
// chains of dependent additions overlap in the processor.
void blockAverages(std::span<const double> data, std::size_t m, std::vector<double>& z) {
  const std::size_t blocks = z.size();
  const double size = static_cast<double>(m);
  std::size_t b = 0;
  for (; b + 4 <= blocks; b += 4) {
    const double* p0 = data.data() + b * m;
    const double* p1 = p0 + m;
    const double* p2 = p1 + m;
    const double* p3 = p2 + m;
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    for (std::size_t i = 0; i < m; ++i) {
      s0 += p0[i];
      s1 += p1[i];
      s2 += p2[i];
      s3 += p3[i];
    }
    z[b] = s0 / size;
    z[b + 1] = s1 / size;
    z[b + 2] = s2 / size;
    z[b + 3] = s3 / size;
  }
  for (; b < blocks; ++b) {
    double sum = 0.0;
    for (std::size_t i = b * m; i < (b + 1) * m; ++i) sum += data[i];
    z[b] = sum / size;
  }
}

NoiseType noiseTypeOfExponent(int alpha) {
  return static_cast<NoiseType>(2 - alpha);
}

}  // namespace

double lag1Autocorrelation(std::span<const double> z) {
  const std::size_t n = z.size();
  if (n < 2) return std::numeric_limits<double>::quiet_NaN();
  double mean = 0.0;
  for (const double v : z) mean += v;
  mean /= static_cast<double>(n);
  double products = 0.0, squares = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double d = z[i] - mean;
    squares += d * d;
    if (i + 1 < n) products += d * (z[i + 1] - mean);
  }
  if (!(squares > 0.0)) return std::numeric_limits<double>::quiet_NaN();
  return products / squares;
}

NoiseEstimate identifyNoise(std::span<const double> data, NoiseDataKind kind, std::size_t m) {
  NoiseEstimate estimate;
  estimate.m = m;
  if (m == 0) {
    estimate.status = NoiseEstimateStatus::InvalidInput;
    return estimate;
  }
  const std::size_t points = kind == NoiseDataKind::Frequency ? data.size() / m
                             : data.empty()                   ? 0
                                                              : (data.size() - 1) / m + 1;
  estimate.points = points;
  if (points < kMinNoisePoints) {
    estimate.status = NoiseEstimateStatus::TooShort;
    return estimate;
  }
  std::vector<double> z(points);
  if (kind == NoiseDataKind::Frequency) {
    blockAverages(data, m, z);
  } else {
    for (std::size_t b = 0; b < points; ++b) z[b] = data[b * m];
  }
  removeTrend(z, kind == NoiseDataKind::Frequency ? 1 : 2);

  constexpr int kMaxDifferences = 2;
  int d = 0;
  double r1 = 0.0, delta = 0.0;
  for (;;) {
    r1 = lag1Autocorrelation(z);
    if (!std::isfinite(r1)) {
      estimate.status = NoiseEstimateStatus::Undetermined;
      return estimate;
    }
    delta = 1.0 + r1 > 0.0 ? r1 / (1.0 + r1) : -std::numeric_limits<double>::infinity();
    if (delta < 0.25 || d >= kMaxDifferences) break;
    for (std::size_t i = 0; i + 1 < z.size(); ++i) z[i] = z[i + 1] - z[i];
    z.pop_back();
    ++d;
  }
  const double shift = kind == NoiseDataKind::Phase ? 2.0 : 0.0;
  estimate.r1 = r1;
  estimate.delta = delta;
  estimate.differences = d;
  estimate.alpha = -2.0 * (delta + d) + shift;
  estimate.alphaRounded = static_cast<int>(std::clamp(std::round(estimate.alpha), -2.0, 2.0));
  estimate.type = noiseTypeOfExponent(estimate.alphaRounded);
  return estimate;
}

std::vector<NoiseEstimate> identifyNoise(std::span<const double> data, NoiseDataKind kind,
                                         std::span<const std::size_t> factors) {
  std::vector<NoiseEstimate> estimates;
  estimates.reserve(factors.size());
  for (const std::size_t m : factors) estimates.push_back(identifyNoise(data, kind, m));
  return estimates;
}

}  // namespace kovia
