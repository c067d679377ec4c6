#pragma once
// The item fields of a voucher as the closing, simulation and guard-shift
// windows show them (frame fraCalculos): quantity, unit value, amount and
// block of breakfast, lunch, afternoon snack, dinner and bed, the
// per-service pay, the other expenses, the template's fixed amount, the
// three totals and the three adjustment fields. Made on a window under the
// control names the windows are specified with; each window lays out the
// rows it shows.

#include <QString>
#include <array>

#include <QList>

#include "platform/Importe.h"
#include "ui/Formulario.h"
#include "staffpay/reimbursements/CalculoReintegro.h"

class ClsAplicacion;
class QCheckBox;
class QGroupBox;
class QLabel;
class QWidget;
class fpCurrency;
class fpLongInteger;
class fpText;


struct CamposVale {
    enum { Desayuno, Almuerzo, Merienda, Cena, Cama, kItems };

    QGroupBox* fraCalculos = nullptr;
    std::array<QLabel*, kItems> Titulo{};
    std::array<fpLongInteger*, kItems> Cant{};
    std::array<fpCurrency*, kItems> Uni{};
    std::array<fpCurrency*, kItems> Imp{};
    std::array<QCheckBox*, kItems> Bloqueo{};
    QCheckBox* chkCobraServicio = nullptr;
    fpLongInteger* fpServicioCant = nullptr;
    fpCurrency* fpServicioUni = nullptr;
    fpCurrency* fpServicioImp = nullptr;
    fpText* fpOtrosDesc = nullptr;
    fpCurrency* fpOtrosImp = nullptr;
    QCheckBox* chkOtrosARendir = nullptr;
    QLabel* lblMontoFijoPlantilla = nullptr;
    fpCurrency* fpMontoFijoPlantilla = nullptr;
    fpCurrency* fpTotal = nullptr;
    fpCurrency* fpTotalAutorizado = nullptr;
    fpCurrency* fpTotalNoAutorizado = nullptr;
    fpCurrency* fpAutorizadoAjuste = nullptr;
    fpCurrency* fpNoAutorizadoAjuste = nullptr;
    fpCurrency* fpTotalAjuste = nullptr;

    // Every field, children of the window (fraCalculos holds nothing yet).
    explicit CamposVale(QWidget* ventana);

    // The standard set-up: whole numbers for the quantities, money for the rest.
    void Configurar();

    // Rows of the frame's grid (Formulario::Campos), five cells each.
    using Fila = QList<Formulario::Elemento>;
    static Fila Encabezado();
    Fila FilaItem(int item) const;
    Fila FilaServicio() const;
    Fila FilaOtros(bool conARendir) const;
    Fila FilaMontoFijo() const;
    Fila FilaTotal(const char* titulo, fpCurrency* campo) const;

    // The current row of the buffer into the fields: the items (quantity,
    // unit value, amount, block), the other expenses, the per-service pay and
    // the template's fixed amount; and the voucher's three totals.
    void LeerItems(const ClsAplicacion& app);
    void LeerTotales(const ClsAplicacion& app);

    // The authorised, not authorised and total amounts of the fields as
    // they stand: a blocked item is not authorised; the other expenses, the
    // per-service pay and the template's fixed amount always are.
    CalculoReintegro::Totales Totalizar() const;

    // The bed quantity, unit value and fixed amount with their titles, shown or hidden.
    void MostrarPlantilla(bool ver);

    static bool EsUno(const QString& valor) { return valor.trimmed() == QLatin1String("1"); }
};
