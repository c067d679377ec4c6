#pragma once
// The crew's entry/exit cards of a manifest header, shared by the
// international and the off-line headers: a member's fields, the card
// options window, the confirmation and the runs of the chosen countries.

#include <functional>

#include <QString>

#include "passengers/international/TarjetaMigratoria.h"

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

namespace TarjetasTripulacion {

// The header data the options window starts from.
struct Cabecera {
    QString Empresa, Servicio, Fecha, CodigoOrigen, CodigoDestino, PaisOrigen;
    // The countries offered for the first and second card.
    QString Opcion1Pais, Opcion2Pais;
};

// Asks for the countries and models, checks the crew with `validar` (the
// number of complete members; none or negative prints nothing), confirms and
// prints the first country's run, then the second's, with `corrida`.
void Imprimir(Ventana* ventana, const Cabecera& cabecera, const std::function<int()>& validar,
              const std::function<void(TarjetaMigratoria&, const QString& formato, bool ultima)>& corrida);

// One run: the cards of the members whose state is 1; the number of cards.
int Corrida(TarjetaMigratoria& tarjetas, const int estado[4], const std::function<RegistroTarjeta(int miembro)>& registro,
            const QString& formato, bool ultima);

// A member's card. `codigoInt` gives a country's international code; with
// `omitirVacios` an empty nationality or residence is not looked up.
RegistroTarjeta Registro(const CamposTripulante& campos, const QString& tipoDocumento, const QString& empresa,
                         const QString& paisOrigen, const QString& codigoOrigen,
                         const std::function<QString(const QString&)>& codigoInt, bool omitirVacios);

} // namespace TarjetasTripulacion
