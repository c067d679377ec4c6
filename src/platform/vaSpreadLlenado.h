#pragma once
// A loader's rows for the grid control: added at the end and filled in
// order, their texts in UTF-8. The same as SetMaxRows(MaxRows() + 1) and
// SetText on the row's cells, without the checks and notices of each; the
// views learn of the rows when it ends. Its texts go straight into the
// column's store, so a load costs little more than copying them.

#include <QByteArrayView>

#include "vaSpread.h"
#include "vaSpreadAlmacen.h"

class vaSpread::Llenado {
public:
    explicit Llenado(vaSpread* grilla);
    ~Llenado();
    Llenado(const Llenado&) = delete;
    Llenado& operator=(const Llenado&) = delete;
    // The rows still to come, when the source tells (room for them is
    // made at once, not as they arrive).
    void Prever(qint64 filas);
    // The number of the row added.
    int AgregarFila()
    {
        m_datos.AgregarFila();
        return ++m_fila;
    }
    // A text of the row last added (nothing past MaxCols).
    void Texto(int col, QByteArrayView utf8)
    {
        if (Admite(col, utf8))
            m_datos.AnexarUtf8(col, m_fila, utf8);
    }
    // The same of a text in Windows-1252.
    void TextoCp1252(int col, QByteArrayView bytes)
    {
        if (Admite(col, bytes))
            m_datos.AnexarCp1252(col, m_fila, bytes);
    }

private:
    bool Admite(int col, QByteArrayView texto)
    {
        if (unsigned(col) > unsigned(m_columnas) || m_fila < 1 || texto.isEmpty())
            return false;
        m_textos = true;
        return true;
    }
    vaSpread* m_grilla;
    Spread::Almacen& m_datos;
    int m_columnas;   // the grid's, which a load does not change
    int m_antes;
    int m_fila;
    bool m_textos = false;
};
