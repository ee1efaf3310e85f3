// Two measures taken in turn in one benchmark: the medians of both and of their ratio pair by pair.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace banco {

using Orologio = std::chrono::steady_clock;
inline double secondi_da(Orologio::time_point inizio) { return std::chrono::duration<double>(Orologio::now() - inizio).count(); }

inline double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Times a and its floor b in turn, once each per iteration, and reports the medians of
// both and of their ratio pair by pair, so that a drift of the machine's speed cancels.
// prima runs before each pair and tra between its two, untimed.
template <class P, class A, class T, class B>
void a_confronto(benchmark::State& state, P&& prima, A&& a, T&& tra, B&& b)
{
    std::vector<double> tempi_a, tempi_b, rapporti;
    for (auto _ : state) {
        prima();
        const auto inizio = Orologio::now();
        a();
        const double ta = secondi_da(inizio);
        tra();
        const auto inizio_b = Orologio::now();
        b();
        const double tb = secondi_da(inizio_b);
        state.SetIterationTime(ta);
        tempi_a.push_back(ta);
        tempi_b.push_back(tb);
        rapporti.push_back(ta / tb);
    }
    state.counters["misura_ms"] = mediana(tempi_a) * 1000;
    state.counters["soglia_ms"] = mediana(tempi_b) * 1000;
    state.counters["rapporto"] = mediana(rapporti);
}

template <class P, class A, class B>
void a_confronto(benchmark::State& state, P&& prima, A&& a, B&& b)
{
    a_confronto(state, std::forward<P>(prima), std::forward<A>(a), [] {}, std::forward<B>(b));
}

template <class A, class B>
void a_confronto(benchmark::State& state, A&& a, B&& b)
{
    a_confronto(state, [] {}, std::forward<A>(a), [] {}, std::forward<B>(b));
}

}  // namespace banco
