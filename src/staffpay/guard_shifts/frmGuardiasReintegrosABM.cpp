/*
 * Works out one driver's voucher from an attendance interval, lets the user adjust it and saves it
 * as a single batch of calls. Form_Load parses Desde and Hasta, reads the parameters and then
 * computes the meals; the order matters because the calculation takes the interval and the
 * parameters as input. From then on, edits to quantities, amounts, lock boxes and other expenses
 * end in RecalcularTotales. A successful save sets Acepta and hides the window, and the opener
 * reads that flag.
 */
#include "frmGuardiasReintegrosABM.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/RespuestaGrabacion.h"
#include "platform/Mensajes.h"
#include "platform/fpCurrency.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/RegistroVentanas.h"

namespace {
namespace frmGuardiasReintegrosABMInterno {

// An attendance instant as the list shows it; invalid when it is none.
QDateTime Instante(const QString& texto)
{
    // The whole text has to match a format, so "5/3/2024 8:05" is taken by the first and "5/3/2024
    // 8:05:30" only by the second. Single d, M and H accept one or two digits.
    for (const QString& formato : {QStringLiteral("d/M/yyyy H:mm"), QStringLiteral("d/M/yyyy H:mm:ss")}) {
        const QDateTime valor = QDateTime::fromString(texto.trimmed(), formato);
        if (valor.isValid())
            return valor;
    }
    return {};
}

QString Marca(const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace frmGuardiasReintegrosABMInterno
} // namespace

frmGuardiasReintegrosABM::frmGuardiasReintegrosABM(QWidget* padre)
    : Ventana(padre, QStringLiteral("Reintegros de Guardias")), Campos(this)
{
    lblLegajo = Control<QLabel>("lblLegajo");
    QFont negrita = lblLegajo->font();
    negrita.setBold(true);
    lblLegajo->setFont(negrita);
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));
    // Totals are output only; RecalcularTotales overwrites them from the other fields.
    for (fpCurrency* f : {Campos.fpTotal, Campos.fpTotalAutorizado, Campos.fpTotalNoAutorizado})
        f->setReadOnly(true);
    // No bed on a guard shift.
    Campos.Titulo[CamposVale::Cama]->setVisible(false);
    Campos.Cant[CamposVale::Cama]->setVisible(false);
    Campos.Uni[CamposVale::Cama]->setVisible(false);
    Campos.Imp[CamposVale::Cama]->setVisible(false);
    Campos.Bloqueo[CamposVale::Cama]->setVisible(false);
    // These controls belong to the shared CamposVale set and still exist after being hidden, so
    // code that walks the set can go on using them.
    for (QWidget* w : std::initializer_list<QWidget*>{Campos.chkCobraServicio, Campos.fpServicioCant, Campos.fpServicioUni,
                                                      Campos.fpServicioImp, Campos.chkOtrosARendir, Campos.lblMontoFijoPlantilla,
                                                      Campos.fpMontoFijoPlantilla, Campos.fpAutorizadoAjuste,
                                                      Campos.fpNoAutorizadoAjuste, Campos.fpTotalAjuste})
        w->setVisible(false);

    namespace F = Formulario;
    QList<CamposVale::Fila> filas{CamposVale::Encabezado()};
    for (int k = 0; k < CamposVale::kItems; ++k)
        filas << Campos.FilaItem(k);
    filas << Campos.FilaOtros(false) << Campos.FilaTotal("Autorizado", Campos.fpTotalAutorizado)
          << Campos.FilaTotal("No Autorizado", Campos.fpTotalNoAutorizado) << Campos.FilaTotal("Total", Campos.fpTotal);
    F::Poner(Campos.fraCalculos, F::Campos(filas).EstiraColumna(2, 1).EstiraColumna(3, 1).Margenes(6).Espaciado(6, 2));
    F::Poner(this, F::Columna({lblLegajo, Campos.fraCalculos, F::Botones({}, {cmdAceptar, cmdVolver})}).Margenes(8).Espaciado(6));

    for (int k = 0; k < CamposVale::kItems; ++k) {
        // The item number is captured by value, since k is gone when the signal arrives.
        // textEdited fires for typing and not for values set by code, which is why
        // CalcularReintegro calls CantidadCambiada itself.
        connect(Campos.Cant[k], &QLineEdit::textEdited, this, [this, k] { CantidadCambiada(k); });
        connect(Campos.Imp[k], &QLineEdit::textEdited, this, &frmGuardiasReintegrosABM::RecalcularTotales);
        // Unlike textEdited, toggled also fires when code changes the box, so loading the
        // parameters can already trigger a recalculation.
        connect(Campos.Bloqueo[k], &QCheckBox::toggled, this, &frmGuardiasReintegrosABM::RecalcularTotales);
    }
    connect(Campos.fpOtrosImp, &QLineEdit::textEdited, this, &frmGuardiasReintegrosABM::RecalcularTotales);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmGuardiasReintegrosABM::GrabarReintegro);
    connect(cmdVolver, &QPushButton::clicked, this, &QWidget::close);
    // The voucher typed and not granted is lost by leaving.
    VigilarCambios({Campos.fraCalculos});
}

bool frmGuardiasReintegrosABM::Form_Load()
{
    // Cleared on loading, so that leaving without a save reads as not accepted.
    Acepta = false;
    Campos.Configurar();
    for (int k = 0; k < CamposVale::kItems; ++k) {
        Campos.Cant[k]->SetRango(0, 99);
        Campos.Uni[k]->SetRango(0, 99999);
        Campos.Imp[k]->SetRango(0, 99999);
    }
    Campos.fpOtrosImp->SetRango(0, 99999);
    for (fpCurrency* f : {Campos.fpTotal, Campos.fpTotalAutorizado, Campos.fpTotalNoAutorizado})
        f->SetRango(0, 999999999.99);
    // The calculation needs both ends of the attendance.
    if (!LeerIntervalo())
        return false;
    CargarParametros();
    CalcularReintegro();
    return true;
}

// Reports the first problem found and returns false, which stops the load. Both instants are
// proved valid before they are compared. From 10/3 22:00 to 11/3 6:00 passes, 10/3 22:00 to 10/3
// 6:00 is refused, and two equal instants are accepted.
bool frmGuardiasReintegrosABM::LeerIntervalo()
{
    namespace I = frmGuardiasReintegrosABMInterno;
    Inicio = I::Instante(Desde);
    Fin = I::Instante(Hasta);
    const char* mensaje = !Inicio.isValid() ? "La fecha y hora de asistencia del conductor no es válida: "
                        : !Fin.isValid()    ? "La fecha y hora de cierre de la guardia del conductor no es válida: "
                        : Fin < Inicio      ? "El cierre de la guardia es anterior a la asistencia del conductor: "
                                            : nullptr;
    if (!mensaje)
        return true;
    FuncionesVarias::MostrarMensaje(QString::fromUtf8(mensaje) + Desde + QStringLiteral(" - ") + Hasta, 0);
    return false;
}

void frmGuardiasReintegrosABM::CargarParametros()
{
    lblLegajo->setText(PersonalNombre);
    ClsAplicacion& app = *Aplicacion();
    // The parameters are looked up by the session's company, app.Empresa, and not by the Empresa
    // property, which holds the shift's company and is used for saving.
    app.ConsultarSQLMR(false, Llamada(QStringLiteral("frmGuardiasReintegros_Design")).Texto(app.Empresa), false);
    const int item = app.Campo(QStringLiteral("Item")).trimmed().toInt();
    // A blank or non-numeric Item also converts to 0. In that case the user is told,
    // ItemParametros is not assigned, and the window still goes on loading.
    if (item == 0) {
        while (app.HayMasResultados()) {
        }
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay definidos parámetros para el reintegro"), 0);
        return;
    }
    ItemParametros = QString::number(item);
    // The call answers with two result sets: the first carried the Item, and the second, fetched
    // here as the pending one, carries the values.
    if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false) && app.cantidad() > 0) {
        Parametros = ParametrosGastos::Leer(app);
        for (int k = 0; k < CamposVale::kItems; ++k) {
            // The bed has a price field of its own, so ValorComida is indexed only for the other
            // items.
            const Importe valor = k == CamposVale::Cama ? Parametros.ValorCama : Parametros.ValorComida[size_t(k)];
            Campos.Uni[k]->SetDiezmilesimos(valor.Diezmilesimos());
            Campos.Bloqueo[k]->setChecked(Parametros.Bloquea[size_t(k)]);
        }
    }
    while (app.HayMasResultados()) {
    }
}

void frmGuardiasReintegrosABM::CalcularReintegro()
{
    const std::array<int, 4> comidas = CalculoReintegro::ComidasPorHorario(Inicio, Fin, Parametros);
    // While this is set RecalcularTotales returns at once, so the four calls below do not total a
    // half-filled voucher. It must be cleared before the last call, or the totals would not be
    // refreshed at all.
    Recalculando = true;
    for (int k = 0; k < 4; ++k) {
        Campos.Cant[k]->SetValor(comidas[size_t(k)]);
        CantidadCambiada(k);
    }
    Campos.Imp[CamposVale::Cama]->SetDiezmilesimos(0);
    Recalculando = false;
    RecalcularTotales();
}

// Replaces the amount with unit value times quantity, including one typed by hand. With a unit of
// 1500 and quantity 2 the amount is 3000; if the user types 2800 and then changes the quantity to
// 3, it becomes 4500.
void frmGuardiasReintegrosABM::CantidadCambiada(int item)
{
    Campos.Imp[item]->SetDiezmilesimos(Campos.Uni[item]->Monto().Por(Campos.Cant[item]->Valor()).Diezmilesimos());
    RecalcularTotales();
}

void frmGuardiasReintegrosABM::RecalcularTotales()
{
    if (Recalculando)
        return;
    const CalculoReintegro::Totales t = Campos.Totalizar();
    Campos.fpTotalAutorizado->SetDiezmilesimos(t.Autorizado.Diezmilesimos());
    Campos.fpTotalNoAutorizado->SetDiezmilesimos(t.NoAutorizado.Diezmilesimos());
    Campos.fpTotal->SetDiezmilesimos(t.Total.Diezmilesimos());
}

// Only builds the batch and sends nothing. Totals are taken from the fields as they stand, so the
// caller must bring them up to date first. Arguments go by position, which makes the order of the
// Texto calls part of the contract.
LoteLlamadas frmGuardiasReintegrosABM::ArmarSQLGrabacion() const
{
    namespace I = frmGuardiasReintegrosABMInterno;
    const CamposVale& c = Campos;
    const auto cantidad = [&](int k) { return QString::number(c.Cant[k]->Valor()); };
    const auto importe = [&](int k) { return c.Imp[k]->Monto().Texto(); };
    LoteLlamadas lote;
    lote << Llamada(QStringLiteral("Personal_Guardias_Reintegros_Items_tmpDel"))
         << Llamada(QStringLiteral("Personal_Guardias_Reintegros_Items_TmpIns_V30"))
                .Texto(Empresa)
                .Texto(QStringLiteral("1"))
                .Texto(GuardiasPersonalId);
    Llamada alta(QStringLiteral("Personal_Guardias_Reintegros_Alta"));
    // Empresa is the shift's company and EmpresaLegajo the driver's own; the two may differ and
    // must not be swapped.
    alta.Texto(Empresa).Texto(EmpresaLegajo).Texto(Legajo).Texto(ItemParametros);
    for (int k = 0; k < 4; ++k)
        alta.Texto(cantidad(k)).Texto(importe(k));
    // Constant zeros, not the hidden bed fields, follow the four quantity and amount pairs, and
    // one more follows the four lock marks. Leaving one out would shift every later argument.
    alta.Texto(QStringLiteral("0")).Texto(QStringLiteral("0"));
    for (int k = 0; k < 4; ++k)
        alta.Texto(I::Marca(c.Bloqueo[k]));
    alta.Texto(QStringLiteral("0"))
        .Texto(c.fpTotalAutorizado->Monto().Texto())
        .Texto(c.fpTotalNoAutorizado->Monto().Texto())
        .Texto(c.fpOtrosDesc->text())
        .Texto(c.fpOtrosImp->Monto().Texto())
        .Texto(c.fpTotal->Monto().Texto())
        .Texto(Aplicacion()->Usuario);
    lote << alta;
    return lote;
}

void frmGuardiasReintegrosABM::GrabarReintegro()
{
    RecalcularTotales();
    if (Plataforma::MsgBox(QStringLiteral("¿Está seguro de asignar reintegros al personal seleccionado?"),
                           vb::vbYesNo | vb::vbCritical, QStringLiteral("Atención"), this)
        != vb::vbYes)
        return;
    // On failure the window stays open with the voucher as typed and Acepta still false, so the
    // user can try again.
    if (!RespuestaGrabacion::Grabar(*Aplicacion(), ArmarSQLGrabacion()).Informar(QStringLiteral("No se pudo grabar el reintegro")))
        return;
    FuncionesVarias::MostrarMensaje(QStringLiteral("Se grabó el reintegro con éxito"), 0);
    // Set before hide, because the opener reads it once the modal wait is over. CambiosGuardados
    // also comes first, so that the saved voucher no longer counts as unsaved when the window goes
    // away.
    Acepta = true;
    CambiosGuardados();
    hide();
}

ZOLM_VENTANA(frmGuardiasReintegrosABM)

#include "moc_frmGuardiasReintegrosABM.cpp"
