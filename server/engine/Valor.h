#pragma once
// A value as the server handles it: a call argument, a procedure variable, a
// value a C++ procedure reads. Text is UTF-8.

#include <QByteArray>
#include <QString>

namespace Servidor {

struct Valor {
    enum Tipo : quint8 { Nulo, Entero, Real, Texto, Binario };

    Tipo tipo = Nulo;
    qint64 entero = 0;
    double real = 0;
    QByteArray bytes;  // Texto: UTF-8; Binario: the bytes

    static Valor DeEntero(qint64 v) { Valor x; x.tipo = Entero; x.entero = v; return x; }
    static Valor DeReal(double v) { Valor x; x.tipo = Real; x.real = v; return x; }
    static Valor DeTexto(const QString& v) { Valor x; x.tipo = Texto; x.bytes = v.toUtf8(); return x; }
    static Valor DeUtf8(const QByteArray& v) { Valor x; x.tipo = Texto; x.bytes = v; return x; }
    static Valor DeBinario(const QByteArray& v) { Valor x; x.tipo = Binario; x.bytes = v; return x; }

    bool EsNulo() const { return tipo == Nulo; }
    // Text form: numbers in plain decimal notation, NULL as empty text.
    QString ATexto() const;
    // Whole number: text is read as a number, NULL and unreadable text give 0.
    qint64 AEntero() const;

    bool operator==(const Valor&) const = default;
};

} // namespace Servidor
