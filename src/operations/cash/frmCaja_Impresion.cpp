// The printing panel of the cash-box closing: the option rules, their
// restore and keep, and the printout of the active closing.
#include <QCheckBox>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "frmCaja.h"
#include "platform/ControlReporte.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/PerfilIni.h"
#include "platform/vaSpread.h"
#include "ui/ArchivoIni.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"

namespace {
namespace frmCaja_ImpresionInterno {

// Gives the digit for a report formula without quotes; the caller adds them where the formula
// needs text.
QString Uno(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

// Clears before disabling, so a box switched off doesn't keep its mark. That matters because the
// comparison, the saving and most of the report choices read the mark without asking whether the
// box is enabled. If the mark changes, the box's own toggled handler runs inside this call.
void Apagar(QCheckBox* c)
{
    c->setChecked(false);
    c->setEnabled(false);
}

} // namespace frmCaja_ImpresionInterno
} // namespace

// Keeps the dependent options consistent. New page, summary and user order need printing by
// company; separate sheets and detailed summary need user order, new page and summary all at once.
// The handlers also run when code changes a mark, so one change can set off others, and the chain
// ends because toggled fires only on a real change.
void frmCaja::ConectarImpresion()
{
    namespace I = frmCaja_ImpresionInterno;
    // New page and summary are unchecked on every change, also when this option is switched on, so
    // the user picks them afresh.
    connect(chkImprimePorEmpresa, &QCheckBox::toggled, this, [this](bool marcada) {
        for (QCheckBox* c : {chkHojaNueva, chkResumen}) {
            c->setEnabled(marcada);
            c->setChecked(false);
        }
        // Removing the user order runs its handler in turn, which switches off the two options
        // that hang from it.
        if (!marcada)
            I::Apagar(chkOrdenUsuario);
        else
            chkOrdenUsuario->setEnabled(true);
    });
    // User order implies printing by company, so that box is checked and locked for as long as
    // this one stays on.
    connect(chkOrdenUsuario, &QCheckBox::toggled, this, [this](bool marcada) {
        if (marcada) {
            // If this mark was off, its handler runs at once and clears new page and summary, so
            // the test below takes the else branch. If it was already on, both keep their marks
            // and the last two options may become available.
            chkImprimePorEmpresa->setChecked(true);
            chkImprimePorEmpresa->setEnabled(false);
            if (chkHojaNueva->isChecked() && chkResumen->isChecked()) {
                chkHojaSeparadas->setEnabled(true);
                chkResumenDetalle->setEnabled(true);
            } else {
                I::Apagar(chkHojaSeparadas);
                I::Apagar(chkResumenDetalle);
            }
        } else {
            // Printing by company stays checked but can be changed again.
            chkImprimePorEmpresa->setEnabled(true);
            I::Apagar(chkHojaSeparadas);
            I::Apagar(chkResumenDetalle);
        }
    });
    connect(chkHojaNueva, &QCheckBox::toggled, this, [this](bool marcada) {
        if (!marcada) {
            I::Apagar(chkHojaSeparadas);
            I::Apagar(chkResumenDetalle);
        } else if (chkResumen->isChecked() && chkOrdenUsuario->isChecked()) {
            // When new page is the last of the three conditions to be met, the two dependent
            // options become available unchecked.
            for (QCheckBox* c : {chkHojaSeparadas, chkResumenDetalle}) {
                c->setChecked(false);
                c->setEnabled(true);
            }
        }
    });
    // Tests all three conditions again instead of using the new value alone. When they hold, the
    // dependent boxes are enabled and their marks left as they are.
    connect(chkResumen, &QCheckBox::toggled, this, [this] {
        if (chkOrdenUsuario->isChecked() && chkHojaNueva->isChecked() && chkResumen->isChecked()) {
            chkHojaSeparadas->setEnabled(true);
            chkResumenDetalle->setEnabled(true);
        } else {
            I::Apagar(chkHojaSeparadas);
            I::Apagar(chkResumenDetalle);
        }
    });
}

// Loads the session's options into the boxes. The order matters because each call can fire the
// handlers above: new page and summary must follow printing by company, which clears them, and the
// last two must follow those, which switch them off.
void frmCaja::RestaurarConfiguracion()
{
    const ClsAplicacion* app = App();
    chkOrdenUsuario->setChecked(app->RptCajaNumeracionUsuario);
    // If the session holds user order without printing by company, this line has the last word: it
    // unchecks the company box, whose handler then unchecks user order as well.
    chkImprimePorEmpresa->setChecked(app->RptCajaPorEmpresa);
    chkHojaNueva->setChecked(app->RptCajaPorEmpresaHojaNueva);
    chkResumen->setChecked(app->RptCajaIncluirResumen);
    chkTarifa->setChecked(app->RptCajaMostrarOrigen);
    chkHojaSeparadas->setChecked(app->RptCajaHojaSeparada);
    chkResumenDetalle->setChecked(app->RptCajaResumenDetalle);
}

// Offers to keep the options when at least one box differs from the session. Answering no leaves
// both the session and the ini file untouched.
void frmCaja::PreguntarConfiguracion()
{
    const ClsAplicacion* app = App();
    const bool cambio = chkImprimePorEmpresa->isChecked() != app->RptCajaPorEmpresa
                        || chkHojaNueva->isChecked() != app->RptCajaPorEmpresaHojaNueva
                        || chkResumen->isChecked() != app->RptCajaIncluirResumen
                        || chkTarifa->isChecked() != app->RptCajaMostrarOrigen
                        || chkOrdenUsuario->isChecked() != app->RptCajaNumeracionUsuario
                        || chkHojaSeparadas->isChecked() != app->RptCajaHojaSeparada
                        || chkResumenDetalle->isChecked() != app->RptCajaResumenDetalle;
    if (!cambio)
        return;
    if (Plataforma::MsgBox(QStringLiteral("¿Desea mantener esta nueva configuración \npara la impresión de los cierres de caja?"),
                           vb::vbYesNo | vb::vbCritical, QStringLiteral("Atención"), this)
        == vb::vbYes)
        GuardarConfiguracionImpresion();
}

// Writes the seven options to the ini file and copies them to the session, so a later
// PreguntarConfiguracion finds no difference and doesn't ask again.
void frmCaja::GuardarConfiguracionImpresion()
{
    ClsAplicacion* app = App();
    const QString ini = ArchivoIni::Ruta();
    // Box, ini key and session flag go together in each entry. A new option has to be added here
    // and also in RestaurarConfiguracion and PreguntarConfiguracion.
    const struct {
        QCheckBox* casilla;
        const char* clave;
        bool* sesion;
    } opciones[] = {
        {chkImprimePorEmpresa, "RptCajaPorEmpresa", &app->RptCajaPorEmpresa},
        {chkHojaNueva, "RptCajaPorEmpresaHojaNueva", &app->RptCajaPorEmpresaHojaNueva},
        {chkResumen, "RptCajaIncluirResumen", &app->RptCajaIncluirResumen},
        {chkTarifa, "RptCajaMostrarOrigen", &app->RptCajaMostrarOrigen},
        {chkOrdenUsuario, "RptCajaNumeracionUsuario", &app->RptCajaNumeracionUsuario},
        {chkHojaSeparadas, "RptCajaHojaSeparada", &app->RptCajaHojaSeparada},
        {chkResumenDetalle, "RptCajaResumenDetalle", &app->RptCajaResumenDetalle},
    };
    for (const auto& o : opciones) {
        const bool marcada = o.casilla->isChecked();
        Plataforma::EscribirPerfil(QStringLiteral("Reportes"), QLatin1String(o.clave),
                                   marcada ? QStringLiteral("Si") : QStringLiteral("No"), ini);
        *o.sesion = marcada;
    }
}

// Builds the report's file name from a base and a suffix set by the options. With user order and
// detailed summary, the ordinary base gives "Caja_ReportePorEmpresaUsuario_Detalle_Cargas.rpt".
QString frmCaja::ArchivoReporte() const
{
    const bool generico = App()->ReportesGenericos;
    const QString base = generico ? QStringLiteral("CajaGenerica") : QStringLiteral("Caja_Reporte");
    // User order is tested first because printing by company is checked along with it; the other
    // way round, this case would not be reached.
    if (chkOrdenUsuario->isChecked())
        return base + (chkResumenDetalle->isChecked() ? QStringLiteral("PorEmpresaUsuario_Detalle_Cargas.rpt")
                                                      : QStringLiteral("PorEmpresaUsuario_Cargas.rpt"));
    if (chkImprimePorEmpresa->isChecked())
        return base + QStringLiteral("PorEmpresa3_Cargas.rpt");
    // The plain layout has a different number for each base: "CajaGenerica3_Cargas.rpt" or
    // "Caja_Reporte7_Cargas.rpt".
    return base + (generico ? QStringLiteral("3_Cargas.rpt") : QStringLiteral("7_Cargas.rpt"));
}

// Each position in the list is the formula's slot in the report, as cmdImprimir_Click copies them
// by index. Slots not assigned stay empty: 8 in every case, and 9 and 10 unless printing by
// company.
QStringList frmCaja::FormulasReporte(const QString& numero, const QString& cierre) const
{
    namespace I = frmCaja_ImpresionInterno;
    const ClsAplicacion* app = App();
    // The preliminary closing is titled so also when its row came from a search by dates.
    const bool preliminar = cboCaja->currentText() == QLatin1String("-1") || numero.trimmed() == QLatin1String("-1");
    const QString titulo = preliminar ? QStringLiteral("Preliminar de Caja de Venta Comun") : QStringLiteral("Cierre de Caja de Venta Comun");
    QStringList f(13);
    f[0] = QStringLiteral("Usuario =  ") + Llamada::Comillas(app->Usuario.toUpper());
    f[1] = QStringLiteral("Agencia =  ") + Llamada::Comillas(app->Agencia);
    f[2] = QStringLiteral("Numero =  ") + Llamada::Comillas(numero.trimmed());
    f[3] = QStringLiteral("Fecha = ") + Llamada::Comillas(cierre.trimmed());
    f[4] = QStringLiteral("Titulo = ") + Llamada::Comillas(titulo + u' ');
    f[5] = QStringLiteral("Empresa = ") + Llamada::Comillas(app->Empresa);
    f[6] = QStringLiteral("UsuarioCaja= ") + Llamada::Comillas(app->Usuario);
    f[7] = QStringLiteral("fMuestraComprobanteDev= ") + Llamada::Comillas(I::Uno(MuestraComprobanteDev));
    if (chkImprimePorEmpresa->isChecked()) {
        // These go without quotes, so the report gets a number, whereas quoted values such as
        // Tarifa arrive as text.
        f[9] = QStringLiteral("HojaNueva= ") + I::Uno(chkHojaNueva->isChecked());
        f[10] = QStringLiteral("IncluirResumen= ") + I::Uno(chkResumen->isChecked());
    }
    f[11] = QStringLiteral("Tarifa= ") + Llamada::Comillas(I::Uno(chkTarifa->isChecked()));
    // Being enabled means that user order, new page and summary are all on, so the mark counts.
    // With user order alone the formula is sent as 0, and in the other cases the slot stays empty.
    if (chkHojaSeparadas->isEnabled())
        f[12] = QStringLiteral("HojaSeparadas= ") + I::Uno(chkHojaSeparadas->isChecked());
    else if (chkOrdenUsuario->isChecked())
        f[12] = QStringLiteral("HojaSeparadas= 0");
    return f;
}

// Prints the closing on the grid's active row. Nothing happens with an empty grid or without a
// report control.
void frmCaja::cmdImprimir_Click()
{
    if (griCaja->MaxRows() == 0)
        return;
    Plataforma::ControlReporte* reporte = FuncionesVarias::ControlReportePrograma();
    if (!reporte)
        return;
    // An active row of 0 would be the heading, so the first data row is used instead: 0 becomes 1,
    // while 5 stays 5.
    const int fila = std::max(1, griCaja->ActiveRow());
    // A value that can't be read from the grid becomes an empty text and printing goes on.
    const QString numero = FuncionesVarias::GrillaDatoLeer(griCaja, QStringLiteral("Numero"), fila).value_or(QString());
    const QString cierre = FuncionesVarias::GrillaDatoLeer(griCaja, QStringLiteral("Cierre"), fila).value_or(QString());
    NEEDED1::LimpiarReporte(reporte);
    // Two functions share this name: the member inside picks the layout, and its result is passed
    // to the one in FuncionesVarias.
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(ArchivoReporte());
    Plataforma::ControlReporte* referencia = reporte;
    FuncionesVarias::ReporteAsignarBaseDatos(referencia, false, QString());
    const QStringList formulas = FormulasReporte(numero, cierre);
    for (int i = 0; i < formulas.size(); ++i)
        reporte->Formulas[i] = formulas[i];
    reporte->StoredProcParam[0] = Agencia;
    reporte->StoredProcParam[1] = App()->Usuario;
    reporte->StoredProcParam[2] = numero.trimmed();
    reporte->WindowState = 2;
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    if (reporte->Ejecutar() != Plataforma::ControlReporte::SinError)
        Plataforma::MsgBox(QStringLiteral("Error de Impresion") + reporte->LastErrorString, vb::vbCritical, windowTitle(), this);
    // Done whether the report ran or failed, so its values don't reach the next printout.
    reporte->ReportFileName.clear();
    NEEDED1::LimpiarReporte(reporte);
}
