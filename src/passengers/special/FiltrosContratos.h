#pragma once
// What the contracts board and the contract event sheet share: the lookup
// combos of company, client and contract type, the whole-number contract
// field, the day-first dates their searches send, and the state pictures of
// a contract.

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <cstddef>

class CuadroCombo;
class QDate;
class QPushButton;
class fpDoubleSingle;
class vaSpread;

namespace FiltrosContratos {

// Joins each combo with its picker button: typing selects the typed code,
// Enter the first item holding the text, Ctrl+S or the button the grid
// picker ("Empresa", "Clientes", "Tipos de Contratos"), and leaving clears
// a text that is no item's code.
void UnirCombos(CuadroCombo* empresa, QPushButton* seleccionarEmpresa, CuadroCombo* cliente,
                QPushButton* seleccionarCliente, CuadroCombo* tipo, QPushButton* seleccionarTipo);

// The standard decimal field with no decimals: whole contract numbers only.
void ConfigurarNumero(fpDoubleSingle* campo);
// The field's value as the searches send it ("0" when empty).
QString TextoNumero(const fpDoubleSingle* campo);

// A day as the special-trip searches send it: day first, then the time.
QString DiaPrimero(const QDate& dia, const QString& hora);

// The code of a combo's text ("" when it has none).
QString Codigo(const CuadroCombo* combo);

// The headers of a grid design table (each row's `encabezado`), in order.
template <typename Diseno, std::size_t N>
QStringList Encabezados(const Diseno (&diseno)[N])
{
    QStringList l;
    for (const Diseno& d : diseno)
        l << QString::fromUtf8(d.encabezado);
    return l;
}

// The grid's columns named by the headers, with no rows.
void PonerEncabezados(vaSpread* grilla, const QStringList& encabezados);

// The picture of a contract state: "Autorizado", "Facturado", "Generado"
// or "FacturadoGenerado".
QPixmap Imagen(const QString& clave);

} // namespace FiltrosContratos
