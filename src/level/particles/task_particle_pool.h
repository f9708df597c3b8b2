#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace bw {

// Room for a fixed number of particles of one kind, so that no cascade allocates or floods the screen.
template <class Particle>
class TaskParticlePool {
 public:
  struct Flight {
    Particle particle;
    double born = 0;
    double lands = 0;
  };

  explicit TaskParticlePool(size_t size = 0) : _size(size) { _flights.reserve(size); }

  bool IsExhausted() const { return _flights.size() >= _size; }
  const std::vector<Flight>& Flights() const { return _flights; }

  void Launch(Particle particle, double now) {
    const double lands = now + particle.Duration();
    _flights.push_back({std::move(particle), now, lands});
  }

  // Frees each particle whose time is up, and then hands it to `land`.
  template <class Handler>
  void Release(double now, Handler land) {
    for (auto flight = FirstLanded(now); flight != _flights.end(); flight = FirstLanded(now)) {
      const Particle particle = std::move(flight->particle);
      _flights.erase(flight);
      land(particle);
    }
  }

 private:
  auto FirstLanded(double now) {
    return std::ranges::find_if(_flights, [now](const Flight& flight) { return flight.lands <= now; });
  }

  size_t _size;
  std::vector<Flight> _flights;
};

}  // namespace bw
