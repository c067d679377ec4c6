#pragma once
// The crew of a manifest header, shared by the international and the
// off-line headers: a member's fields, their lists and stored values, and
// the entry/exit cards (options window, confirmation, each country's run).

#include <array>
#include <functional>

#include <QString>

#include "passengers/international/TarjetaMigratoria.h"
#include "ui/Formulario.h"

class CuadroCombo;
class QLineEdit;
class QWidget;
class Ventana;
class fpDateTime;
class fpText;

// One crew member's fields; items 0 to 4 are name, document type, number, birth date and sex.
struct CamposTripulante {
    QLineEdit* Nombre;
    CuadroCombo* TipoDoc;
    fpText* Doc;
    fpDateTime* Nacimiento;
    CuadroCombo* Sexo;
    CuadroCombo* Nacionalidad;
    CuadroCombo* PaisResidencia;

    QWidget* Campo(int item) const;
    // The trimmed text of an item; an empty date is empty.
    QString Item(int item) const;
    QString FechaNacimiento() const;
};

namespace Tripulacion {

// Drivers 1 to 3, then the auxiliary.
using Miembros = std::array<CamposTripulante, 4>;

// What is told when a member's item is missing ("Ingrese Sexo del Auxiliar").
QString Falta(int item, int miembro);
// Fills `destino` with the items of `origen`, none selected.
void CopiarLista(const CuadroCombo* origen, CuadroCombo* destino);
// Fills the sex lists and copies the first member's document types and
// nationalities to the other members' and to every residence list.
void CopiarListas(const Miembros& miembros);
// Shows a member's stored values; `campo` reads a column of the header row.
// A birth date of 01/01/1900 is empty; the sex selects the first item it begins.
void Cargar(const CamposTripulante& campos, int miembro, const std::function<QString(const QString&)>& campo,
            bool recortarDocumento);

// The header data the options window starts from.
struct Cabecera {
    QString Empresa, Servicio, Fecha, CodigoOrigen, CodigoDestino, PaisOrigen;
    // The countries offered for the first and second card.
    QString Opcion1Pais, Opcion2Pais;
};

// The crew's fields laid out as rows under their headers, one row per member
// ("Conductor 1" to "Conductor 3", "Auxiliar Abordo").
Formulario::Elemento Campos(const std::function<CamposTripulante(int miembro)>& miembro);

// Asks for the countries and models, checks the crew with `validar` (the
// number of complete members; none or negative prints nothing), confirms and
// prints the first country's run, then the second's, with `corrida`.
void ImprimirTarjetas(Ventana* ventana, const Cabecera& cabecera, const std::function<int()>& validar,
              const std::function<void(TarjetaMigratoria&, const QString& formato, bool ultima)>& corrida);

// One run: the cards of the members whose state is 1; the number of cards.
int CorridaTarjetas(TarjetaMigratoria& tarjetas, const int estado[4], const std::function<RegistroTarjeta(int miembro)>& registro,
            const QString& formato, bool ultima);

// A member's card. `codigoInt` gives a country's international code; with
// `omitirVacios` an empty nationality or residence is not looked up.
RegistroTarjeta Tarjeta(const CamposTripulante& campos, const QString& tipoDocumento, const QString& empresa,
                         const QString& paisOrigen, const QString& codigoOrigen,
                         const std::function<QString(const QString&)>& codigoInt, bool omitirVacios);

} // namespace Tripulacion
