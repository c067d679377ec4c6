/*
 * Builds the fields of a voucher for meals, bed, service and other expenses, and offers them as
 * ready rows for a form layout. Construction creates the controls, Configurar sets up the numeric
 * ones, and the Fila methods only arrange existing controls. LeerItems and LeerTotales copy a
 * voucher's columns from the application object into the fields, while Totalizar works the other
 * way, computing totals from what the fields hold at that moment.
 */
#include "CamposVale.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include "app/ClsAplicacion.h"
#include "platform/fpCurrency.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"

namespace {
namespace CamposValeInterno {

// This array and the ones below run in parallel: index k means the same item in each, from
// breakfast at 0 to bed at 4. A new or moved item has to change in all of them, and in step with
// kItems and the Cama index.
const char* const kTitulo[] = {"Desayuno", "Almuerzo", "Merienda", "Cena", "Cama"};
const char* const kCant[] = {"fpDesayunoCant", "fpAlmuerzoCant", "fpMeriendaCant", "fpCenaCant", "fpCamaCant"};
const char* const kUni[] = {"fpDesayunoUni", "fpAlmuerzoUni", "fpMeriendaUni", "fpCenaUni", "fpCamaUni"};
const char* const kImp[] = {"fpDesayunoImp", "fpAlmuerzoImp", "fpMeriendaImp", "fpCenaImp", "fpCamaImp"};
const char* const kBloqueo[] = {"chkBloqueoDesayuno", "chkBloqueoAlmuerzo", "chkBloqueoMerienda", "chkBloqueoCena",
                                "chkBloqueoCama"};
// The voucher's columns of each item.
const char* const kColCant[] = {"DesayunoCant", "AlmuerzoCant", "MeriendaCant", "CenaCant", "CamaCant"};
// The unit price columns start with "Valor", unlike the count and total columns, so the names
// cannot be built from a common pattern.
const char* const kColUni[] = {"ValorDesayuno", "ValorAlmuerzo", "ValorMerienda", "ValorCena", "ValorCama"};
const char* const kColImp[] = {"DesayunoTotal", "AlmuerzoTotal", "MeriendaTotal", "CenaTotal", "CamaTotal"};
const char* const kColBloqueo[] = {"BloqueaDesayuno", "BloqueaAlmuerzo", "BloqueaMerienda", "BloqueaCena", "BloqueaCama"};

// The window becomes the parent and so deletes the control; the object name is the one the control
// can be found by.
template <class T>
T* Nuevo(QWidget* ventana, const char* nombre)
{
    T* control = new T(ventana);
    control->setObjectName(QLatin1String(nombre));
    return control;
}

fpCurrency* Moneda(QWidget* ventana, const char* nombre)
{
    auto* f = Nuevo<fpCurrency>(ventana, nombre);
    f->setMinimumWidth(90);
    return f;
}

fpLongInteger* Entero(QWidget* ventana, const char* nombre)
{
    auto* f = Nuevo<fpLongInteger>(ventana, nombre);
    f->setMaximumWidth(50);
    return f;
}

// Takes the column's text to the field as a whole number of ten-thousandths, so 12.50 travels as
// 125000.
void PonerMonto(fpCurrency* f, const QString& valor) { f->SetDiezmilesimos(Importe::LeerO(valor).Diezmilesimos()); }

} // namespace CamposValeInterno
} // namespace

CamposVale::CamposVale(QWidget* ventana)
{
    namespace I = CamposValeInterno;
    fraCalculos = I::Nuevo<QGroupBox>(ventana, "fraCalculos");
    for (int k = 0; k < kItems; ++k) {
        Titulo[k] = new QLabel(QString::fromUtf8(I::kTitulo[k]), ventana);
        Cant[k] = I::Entero(ventana, I::kCant[k]);
        Uni[k] = I::Moneda(ventana, I::kUni[k]);
        Imp[k] = I::Moneda(ventana, I::kImp[k]);
        Bloqueo[k] = I::Nuevo<QCheckBox>(ventana, I::kBloqueo[k]);
        Bloqueo[k]->setToolTip(QStringLiteral("Bloqueado"));
    }
    chkCobraServicio = I::Nuevo<QCheckBox>(ventana, "chkCobraServicio");
    chkCobraServicio->setText(QStringLiteral("Servicio"));
    fpServicioCant = I::Entero(ventana, "fpServicioCant");
    fpServicioUni = I::Moneda(ventana, "fpServicioUni");
    fpServicioImp = I::Moneda(ventana, "fpServicioImp");
    fpOtrosDesc = I::Nuevo<fpText>(ventana, "fpOtrosDesc");
    fpOtrosDesc->setMaxLength(60);
    // These two characters are refused in the free description.
    fpOtrosDesc->SetCaracteresRechazados(QStringLiteral("~'"));
    fpOtrosImp = I::Moneda(ventana, "fpOtrosImp");
    chkOtrosARendir = I::Nuevo<QCheckBox>(ventana, "chkOtrosARendir");
    chkOtrosARendir->setText(QStringLiteral("A rendir"));
    lblMontoFijoPlantilla = I::Nuevo<QLabel>(ventana, "lblMontoFijoPlantilla");
    lblMontoFijoPlantilla->setText(QStringLiteral("Monto Fijo Plantilla"));
    fpMontoFijoPlantilla = I::Moneda(ventana, "fpMontoFijoPlantilla");
    fpTotal = I::Moneda(ventana, "fpTotal");
    fpTotalAutorizado = I::Moneda(ventana, "fpTotalAutorizado");
    fpTotalNoAutorizado = I::Moneda(ventana, "fpTotalNoAutorizado");
    fpAutorizadoAjuste = I::Moneda(ventana, "fpAutorizadoAjuste");
    fpNoAutorizadoAjuste = I::Moneda(ventana, "fpNoAutorizadoAjuste");
    fpTotalAjuste = I::Moneda(ventana, "fpTotalAjuste");
}

// Covers 26 fields: three for each of the five items, the service count and the ten amounts listed
// below. An amount added to the constructor has to be added to that list too.
void CamposVale::Configurar()
{
    for (int k = 0; k < kItems; ++k) {
        FuncionesVarias::ConfigurarEntero(Cant[k]);
        NEEDED1::ConfigurarMoneda(Uni[k]);
        NEEDED1::ConfigurarMoneda(Imp[k]);
    }
    FuncionesVarias::ConfigurarEntero(fpServicioCant);
    for (fpCurrency* f : {fpServicioUni, fpServicioImp, fpOtrosImp, fpMontoFijoPlantilla, fpTotal, fpTotalAutorizado,
                          fpTotalNoAutorizado, fpAutorizadoAjuste, fpNoAutorizadoAjuste, fpTotalAjuste})
        NEEDED1::ConfigurarMoneda(f);
}

CamposVale::Fila CamposVale::Encabezado()
{
    // The empty first cell stands over the item titles, so the five cells match those of FilaItem.
    return {Formulario::Elemento(), "Cant.", "Unitario", "Importe", "Bloq."};
}

// The index is not checked; it must lie between 0 and kItems - 1.
CamposVale::Fila CamposVale::FilaItem(int item) const
{
    return {Titulo[item], Cant[item], Uni[item], Imp[item], Bloqueo[item]};
}

CamposVale::Fila CamposVale::FilaServicio() const
{
    // The check box takes the title's place, and the row ends at the amount because the service
    // has no lock.
    return {chkCobraServicio, fpServicioCant, fpServicioUni, fpServicioImp};
}

CamposVale::Fila CamposVale::FilaOtros(bool conARendir) const
{
    // The description spans the count and unit columns: 1 + 2 cells put the amount in the fourth
    // column, under "Importe". The optional check box then falls under "Bloq.".
    if (!conARendir)
        return {"Otros", Formulario::Control(fpOtrosDesc).Ocupa(2), fpOtrosImp};
    return {"Otros", Formulario::Control(fpOtrosDesc).Ocupa(2), fpOtrosImp, chkOtrosARendir};
}

CamposVale::Fila CamposVale::FilaMontoFijo() const
{
    // Spanning three columns keeps this amount in the fourth one as well.
    return {Formulario::Control(lblMontoFijoPlantilla).Ocupa(3), fpMontoFijoPlantilla};
}

CamposVale::Fila CamposVale::FilaTotal(const char* titulo, fpCurrency* campo) const
{
    // Two empty cells and the title fill three columns, which lines the total up with the amounts
    // above it.
    return {Formulario::Elemento(), Formulario::Elemento(), titulo, campo};
}

// Fills the items, other expenses, service and fixed amount, but no totals; those come from
// LeerTotales or from a calculation. The columns are read by name, so the current row of app must
// carry them.
void CamposVale::LeerItems(const ClsAplicacion& app)
{
    namespace I = CamposValeInterno;
    const auto campo = [&](const char* columna) { return app.Campo(QLatin1String(columna)); };
    for (int k = 0; k < kItems; ++k) {
        // Text that is empty or not a whole number gives a count of 0.
        Cant[k]->SetValor(campo(I::kColCant[k]).trimmed().toInt());
        I::PonerMonto(Uni[k], campo(I::kColUni[k]));
        I::PonerMonto(Imp[k], campo(I::kColImp[k]));
        Bloqueo[k]->setChecked(EsUno(campo(I::kColBloqueo[k])));
    }
    fpOtrosDesc->setText(campo("OtrosDesc").trimmed());
    I::PonerMonto(fpOtrosImp, campo("OtrosTotal"));
    chkOtrosARendir->setChecked(EsUno(campo("OtrosARendir")));
    chkCobraServicio->setChecked(EsUno(campo("CobraServicio")));
    fpServicioCant->SetValor(campo("CobraServicioCant").trimmed().toInt());
    I::PonerMonto(fpServicioUni, campo("CobraServicioUni"));
    I::PonerMonto(fpServicioImp, campo("CobraServicioTotal"));
    I::PonerMonto(fpMontoFijoPlantilla, campo("MontoFijoPlantilla"));
}

// Shows the three totals as stored, without comparing them with the items. The adjustment fields
// are not touched.
void CamposVale::LeerTotales(const ClsAplicacion& app)
{
    namespace I = CamposValeInterno;
    I::PonerMonto(fpTotal, app.Campo(QStringLiteral("Total")));
    I::PonerMonto(fpTotalAutorizado, app.Campo(QStringLiteral("TotalAutorizado")));
    I::PonerMonto(fpTotalNoAutorizado, app.Campo(QStringLiteral("TotalNoAutorizado")));
}

// Uses the amounts on screen, not count times unit price, so a changed count matters only once its
// Imp field has been updated. Each amount travels with its lock, for example {300, true} for a
// locked lunch of 300. The result is only returned; no field is written.
CalculoReintegro::Totales CamposVale::Totalizar() const
{
    std::array<CalculoReintegro::Item, kItems> items;
    for (int k = 0; k < kItems; ++k)
        items[size_t(k)] = {Imp[k]->Monto(), Bloqueo[k]->isChecked()};
    return CalculoReintegro::CalcularTotales(items, fpOtrosImp->Monto(), fpServicioImp->Monto(), fpMontoFijoPlantilla->Monto());
}

// The bed's amount and lock stay visible either way. Hiding does not clear anything: Totalizar
// still passes on the value of a hidden fpMontoFijoPlantilla.
void CamposVale::MostrarPlantilla(bool ver)
{
    // The list type is spelled out because the controls are of different classes, from which the
    // loop could deduce no common type.
    for (QWidget* w : std::initializer_list<QWidget*>{Cant[Cama], Uni[Cama], fpMontoFijoPlantilla, lblMontoFijoPlantilla})
        w->setVisible(ver);
}
