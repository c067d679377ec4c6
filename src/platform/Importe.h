#pragma once
// An amount of money held exactly: a 64-bit count of ten-thousandths (four
// decimals, as the database's money columns keep them). No binary floating
// point takes part anywhere: reading, adding, halving and showing are done
// on the count.
//
//   const auto ida = Importe::Leer(app.Campo("ValorIda"));   // "1234.5", ".5", "1.5E+3", "$1,234.50"
//   const Importe vuelta = *ida - Importe::Leer("100").value();
//   celda->SetText(vuelta.Mostrado());                        // "$1,134.50"

#include <QString>
#include <QStringView>
#include <compare>
#include <optional>

class Importe {
public:
    static constexpr qint64 Escala = 10000;

    constexpr Importe() : m_diezmilesimos(0) {}
    static constexpr Importe DeDiezmilesimos(qint64 diezmilesimos) { return Importe(diezmilesimos); }
    static constexpr Importe DeUnidades(qint64 unidades) { return Importe(unidades * Escala); }

    // Reads every form the database and the program write: "1234.5", ".5",
    // "-.25", "3.00", "+7", "1.5E+3", "2e-4", "$1,234.50", "-$1,500", blanks
    // around it. Thousands separators must group three digits ("1,5" is
    // refused). More than four decimals are rounded half to even. No value for
    // anything else, or for an amount past the count's range.
    static std::optional<Importe> Leer(QStringView texto);
    // The same, with a value for what cannot be read.
    static Importe LeerO(QStringView texto, Importe siNo = Importe()) { return Leer(texto).value_or(siNo); }

    constexpr qint64 Diezmilesimos() const { return m_diezmilesimos; }
    constexpr bool EsCero() const { return m_diezmilesimos == 0; }

    // The shortest exact form with "." decimals, as a call carries it: "-1234.5".
    QString Texto() const;
    // As the program shows amounts: "$1,234.50", "-$0.25"; without symbol and
    // thousands "1234.50". The last decimal shown is rounded half away from zero.
    QString Mostrado(int decimales = 2, bool simboloYMiles = true) const;

    // Halves, thirds...: rounded half to even at the fourth decimal. The divisor is not 0.
    Importe Dividido(qint64 divisor) const;
    constexpr Importe Por(qint64 factor) const { return Importe(m_diezmilesimos * factor); }

    constexpr Importe operator-() const { return Importe(-m_diezmilesimos); }
    constexpr Importe operator+(Importe otro) const { return Importe(m_diezmilesimos + otro.m_diezmilesimos); }
    constexpr Importe operator-(Importe otro) const { return Importe(m_diezmilesimos - otro.m_diezmilesimos); }
    constexpr Importe& operator+=(Importe otro) { m_diezmilesimos += otro.m_diezmilesimos; return *this; }
    constexpr Importe& operator-=(Importe otro) { m_diezmilesimos -= otro.m_diezmilesimos; return *this; }
    constexpr auto operator<=>(const Importe&) const = default;

private:
    constexpr explicit Importe(qint64 diezmilesimos) : m_diezmilesimos(diezmilesimos) {}

    qint64 m_diezmilesimos;
};
