#pragma once
// The cells of one seat map: an ordered collection (positions from 1, in the
// order of insertion) in which a cell may also carry a text key, unique in
// the collection and compared without regard to case.

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

#include "clsButaca.h"

class Butacas {
public:
    // The new cell, appended under the key when it is not empty; null, and
    // nothing appended, when another cell already carries that key.
    clsButaca* Add2(const QString& Piso, qint32 Fila, qint32 Columna, const QString& Color, const QString& Texto,
                    qint32 ColorLetra, const QString& Calidad, double fTarifa, const QString& sKey = QString());
    // The same without class colour, class and fare.
    clsButaca* Add(const QString& Piso, qint32 Fila, qint32 Columna, const QString& Color, const QString& Texto,
                   const QString& sKey = QString());

    // The cell at a position or under a key; null when there is none.
    clsButaca* Item(int posicion);
    const clsButaca* Item(int posicion) const;
    clsButaca* Item(const QString& clave);
    const clsButaca* Item(const QString& clave) const;
    bool Existe(const QString& clave) const { return m_claves.contains(Normalizar(clave)); }

    int Count() const { return int(m_celdas.size()); }
    // False when there is no such cell.
    bool Remove(int posicion);
    bool Remove(const QString& clave);

    // The cells in order.
    template <class F>
    void ParaCada(F&& f) const
    {
        for (const auto& c : m_celdas)
            f(*c.butaca);
    }

private:
    struct Entrada {
        std::unique_ptr<clsButaca> butaca;
        QString clave;   // normalised; empty without key
    };
    static QString Normalizar(const QString& clave) { return clave.toCaseFolded(); }
    std::vector<Entrada> m_celdas;
    QHash<QString, clsButaca*> m_claves;
};
