#pragma once
// The fuzzer's bytes read as the values a harness needs, from the front;
// once they run out every value is the smallest of its range. It stands in
// for libFuzzer's FuzzedDataProvider, which only clang ships, so a harness
// builds with the ordinary compiler too.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

class DatosFuzz {
public:
    DatosFuzz(const uint8_t* datos, size_t largo) : m_datos(datos), m_resto(largo) {}

    // A value in [minimo, maximo].
    template <class T>
    T EnteroEntre(T minimo, T maximo)
    {
        static_assert(std::is_integral_v<T>);
        using U = std::make_unsigned_t<T>;
        const uint64_t rango = uint64_t(U(maximo) - U(minimo));
        uint64_t leido = 0;
        for (uint64_t cubierto = 0; cubierto < rango && m_resto > 0; cubierto = (cubierto << 8) | 0xFF) {
            leido = (leido << 8) | *m_datos++;
            --m_resto;
        }
        if (rango != std::numeric_limits<uint64_t>::max())
            leido %= rango + 1;
        return T(U(U(minimo) + U(leido)));
    }
    template <class T>
    T Entero()
    {
        return EnteroEntre(std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    }
    bool Booleano() { return EnteroEntre<uint8_t>(0, 1) == 1; }

private:
    const uint8_t* m_datos;
    size_t m_resto;
};
