// The board's search: the filters checked, the matching services written on
// the server under a key, the grid read back by that key, its position kept
// across searches; and the focused row's guard and readers.

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

#include "frmServiciosEnVenta.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/GrillaDatos.h"
#include "platform/Mensajes.h"
#include "platform/fpDateTime.h"
#include "platform/fpText.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/GrillaDatosConsulta.h"

namespace {
namespace frmServiciosEnVenta_BusquedaInterno {

// The hourglass while the search runs; the pointer comes back however it ends.
class RelojDeArena {
public:
    // Qt keeps override cursors on a stack, so objects of this class may be nested: each one
    // pushes a cursor and its destructor pops one. BuscarServicios and EjecutarBusqueda rely on
    // that when both hold one.
    RelojDeArena() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~RelojDeArena() { QApplication::restoreOverrideCursor(); }
};

// "yyyymmdd" and "hhnn" of a date field and a time field, for comparing the range as text.
QString ClaveRango(const fpDateTime* fecha, const fpDateTime* hora)
{
    // Every part has a fixed width and runs from year to minute, so comparing the texts compares
    // the moments: 5 March 2024 at 08:30 gives "202403050830", which sorts before "202403051000".
    return fecha->Fecha().toString(QStringLiteral("yyyyMMdd")) + hora->Hora().toString(QStringLiteral("HHmm"));
}

} // namespace frmServiciosEnVenta_BusquedaInterno
} // namespace

// The checks run in order and the first failure ends the search with its message. The question
// about a long range comes last, so it is asked only about a range already found to be in order.
void frmServiciosEnVenta::BuscarServicios(bool delUsuario)
{
    if (Te_fec_desde->Vacio() || TE_fec_hasta->Vacio()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No ingresó una fecha correcta"));
        return;
    }
    if (!HayFiltroBasico()) {
        FuncionesVarias::MostrarMensaje(
            QStringLiteral("Tiene que seleccionar: Todos, Activos, Inactivos, un Servicio o Vacíos de Línea "));
        return;
    }
    // With every office ticked, ArgumentosBusqueda sends an empty office, so ticking every company
    // too would leave the search limited by neither.
    if (chkTodasEmpresas->isChecked() && chkTodasAgencias->isChecked()) {
        FuncionesVarias::MostrarMensaje(
            QStringLiteral("No pueden seleccionarse todas las empresas sin filtro de Oficinas de Trafico"));
        return;
    }
    // Strictly greater, so a range that starts and ends at the same minute is accepted.
    if (frmServiciosEnVenta_BusquedaInterno::ClaveRango(Te_fec_desde, txtHoraDesde) > frmServiciosEnVenta_BusquedaInterno::ClaveRango(TE_fec_hasta, txtHoraHasta)) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("El rango fecha desde-hasta está mal definido."));
        Te_fec_desde->setFocus();
        return;
    }
    if (!ConfirmarRangoFechas(delUsuario))
        return;
    // Created after the confirmation, so the question appears with the normal pointer. It must
    // stay a named object: a nameless temporary would restore the pointer at once, before the
    // search.
    const frmServiciosEnVenta_BusquedaInterno::RelojDeArena reloj;
    EjecutarBusqueda(delUsuario);
}

bool frmServiciosEnVenta::HayFiltroBasico() const
{
    // A service code is enough by itself; the boxes matter only when it is blank, and then any one
    // of the six will do.
    if (!TE_Sercod->text().trimmed().isEmpty())
        return true;
    for (const QCheckBox* c : {chkTodos, chkInactivos, chkActivos, chkVaciosDeLinea, chkRefuerzos, chkFueraLinea})
        if (c->isChecked())
            return true;
    return false;
}

bool frmServiciosEnVenta::ConfirmarRangoFechas(bool delUsuario)
{
    // Both end days count and the hours do not: 1 to 3 March gives 2 + 1 = 3 and passes without a
    // question, 1 to 4 March gives 4 and asks.
    const qint64 dias = Te_fec_desde->Fecha().daysTo(TE_fec_hasta->Fecha()) + 1;
    if (dias <= 3)
        return true;
    const QPair<QDate, QDate> rango(Te_fec_desde->Fecha(), TE_fec_hasta->Fecha());
    // A long range already accepted is not asked about again, unless delUsuario is set: then the
    // question comes every time.
    if (!delUsuario && rango == RangoAceptado)
        return true;
    const QString texto = QStringLiteral("Seleccionó un rango de ") + QString::number(dias) + QStringLiteral(" días.\r\n")
                          + QStringLiteral("Se recomienda no ingresar un rango mayor a 3 días para evitar demoras.\r\n")
                          + QStringLiteral("¿Desea continuar con la operación? ");
    if (Plataforma::MsgBox(texto, vb::vbYesNo, QStringLiteral("Búsqueda de Servicios en Venta"), this) != vb::vbYes)
        return false;
    // Stored only after a yes. A refusal, or a short range that returned above, leaves the earlier
    // accepted range in force.
    RangoAceptado = rango;
    return true;
}

void frmServiciosEnVenta::EjecutarBusqueda(bool delUsuario)
{
    // Must be read before LeerGrilla replaces the rows; afterwards the service that had the focus
    // could no longer be known. It is empty when no value is focused.
    const QString enfocado = dxDBGrid1->ValorEnfocado(QStringLiteral("ID")).value_or(QString()).trimmed();
    VaciarRecorrido();
    OcultarFiltrosGeograficos();
    ConexionBusqueda = GrabarBusqueda();
    // An empty key means the search was not written, so LeerGrilla, which empties the grid before
    // reading, is not reached.
    if (ConexionBusqueda.trimmed().isEmpty())
        return;
    {
        const frmServiciosEnVenta_BusquedaInterno::RelojDeArena reloj;
        LeerGrilla(ConexionBusqueda);
    }
    RestaurarPosicionGrilla();
    // The row at the kept position may be another service now: the one focused before is looked for.
    if (!enfocado.isEmpty()) {
        // When the service is no longer among the results, the focus stays for the moment where
        // the kept position put it.
        if (const int fila = dxDBGrid1->FilaDatosDeValor(QStringLiteral("ID"), enfocado); fila >= 0)
            dxDBGrid1->EnfocarFilaDatos(fila);
        // After a search not marked delUsuario, the focus is dropped rather than left on a
        // different service, so a command that requires a row refuses instead of acting on the
        // wrong one. With delUsuario the restored row keeps the focus.
        if (dxDBGrid1->ValorEnfocado(QStringLiteral("ID")).value_or(QString()).trimmed() != enfocado && !delUsuario)
            dxDBGrid1->QuitarFoco();
    }
    HayListasCNRT = ActualizarAlertasListasCNRT();
}

// The list's order is the contract: GrabarBusqueda hands over the 24 values one by one without
// names, so adding, removing or moving one shifts the meaning of those after it.
QStringList frmServiciosEnVenta::ArgumentosBusqueda() const
{
    // Taken from the button's mark, not from the combos: while the button is unmarked, geo empties
    // each value it wraps, whatever the combos hold.
    const bool geografico = FiltroGeograficoMarcado();
    const auto geo = [geografico](const QString& valor) { return geografico ? valor : QString(); };
    // Codes are cut from the start of the combo's text, so the items must begin with a code of
    // that length; a shorter text goes whole.
    const auto primeros = [](const CuadroCombo* combo, int n) { return combo->currentText().left(n); };
    QString estado;
    // Empty-run services override the state, which then stays blank. Otherwise inactive is tested
    // first: with both boxes ticked the result is "IN", with neither it is blank.
    if (!chkVaciosDeLinea->isChecked())
        estado = chkInactivos->isChecked() ? QStringLiteral("IN") : chkActivos->isChecked() ? QStringLiteral("AC") : QString();
    const auto marca = [](const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QString(); };
    // The month goes first here, unlike the dates given to the dialogs: 5 March 2024 becomes
    // "03/05/2024", followed by the time field's own text.
    const QString desde = Te_fec_desde->Fecha().toString(QStringLiteral("MM/dd/yyyy")) + u' ' + txtHoraDesde->text();
    const QString hasta = TE_fec_hasta->Fecha().toString(QStringLiteral("MM/dd/yyyy")) + u' ' + txtHoraHasta->text();
    return {
        cmbEmpresa->currentText(),
        optTipoFecha[0]->isChecked() ? QStringLiteral("S") : QStringLiteral("B"),
        desde,
        hasta,
        TE_Sercod->text().trimmed(),
        geo(primeros(cboRegionOrigen, 3)),
        geo(primeros(cboRegionDestino, 3)),
        geo(primeros(cmbParadaOrigen, 3)),
        geo(primeros(cmbParadaDestino, 3)),
        geo(primeros(cmbParadaPasaPor, 3)),
        geo(primeros(cmbParadaPasaPor2, 3)),
        geo(primeros(cmbParadaNoPasaPor, 3)),
        geo(primeros(cmbLineas, 4)),
        estado,
        geografico ? QStringLiteral("1") : QStringLiteral("0"),
        marca(chkVaciosDeLinea),
        marca(chkRefuerzos),
        cmbPool->currentText().trimmed().isEmpty() ? QString() : FuncionesVarias::ComboObtenerCodigo(cmbPool),
        marca(chkFueraLinea),
        geo(FuncionesVarias::ComboObtenerCodigo(cmbGruposServicios)),
        chkTodasAgencias->isChecked() ? QString() : cmbAgenciasTrafico->currentText(),
        Aplicacion()->Agencia,
        geo(primeros(cmbCalidades, 2)),
        geo(primeros(cmbTipoServicio, 1)),
    };
}

QString frmServiciosEnVenta::GrabarBusqueda()
{
    ClsAplicacion& app = *Aplicacion();
    Llamada llamada(QStringLiteral("Servicios_Grilla_TmpGrabar12"));
    for (const QString& argumento : ArgumentosBusqueda())
        llamada.Texto(argumento);
    // A failed call gives an empty key, which EjecutarBusqueda takes as the sign to stop.
    if (!app.ConsultarSQL(llamada))
        return {};
    return app.Campo(QStringLiteral("Conexion"));
}

void frmServiciosEnVenta::LeerGrilla(const QString& clave)
{
    // Emptied before the query, so a failed read leaves an empty grid rather than rows of an
    // earlier search under the new key.
    VaciarGrilla();
    std::optional<TablaTexto> filas =
        GrillaDatosConsulta::Consultar(*Aplicacion(), Llamada(QStringLiteral("Servicios_Grilla_TmpLeer8")).Texto(clave));
    if (!filas)
        return;
    // The columns' look is set while the grid is empty, so no change of it
    // goes over the rows.
    FormatearColumnasGrilla();
    // The rows are moved into the grid, so filas must not be used afterwards. CargarRecorrido
    // comes last, once the grid has its new rows.
    dxDBGrid1->FijarDatos(std::move(*filas));
    CargarRecorrido();
}

void frmServiciosEnVenta::VaciarGrilla() { dxDBGrid1->Vaciar(); }

void frmServiciosEnVenta::FormatearColumnasGrilla()
{
    // Both colours come from the form's palette, so the columns follow the current theme instead
    // of fixed values.
    const QColor boton = palette().color(QPalette::Button);
    const QColor ventana = palette().color(QPalette::Base);
    dxDBGrid1->CambiarColumna(QStringLiteral("HD_Empresa"), [&](ColumnaGrillaDatos& c) {
        c.Fondo = boton;
        c.Negrita = true;
    });
    // The company column shows only when all companies are searched; for a single one it would
    // repeat the same value. It is set again on each successful read, so it follows the box.
    dxDBGrid1->FijarColumnaVisible(QStringLiteral("HD_Empresa"), chkTodasEmpresas->isChecked());
    dxDBGrid1->CambiarColumna(QStringLiteral("Codigo"), [&](ColumnaGrillaDatos& c) {
        c.Fondo = boton;
        c.Negrita = true;
    });
    for (const char* campo : {"Hora", "Ori", "Des", "Lib"})
        dxDBGrid1->CambiarColumna(QLatin1String(campo), [campo](ColumnaGrillaDatos& c) {
            c.Tinta = Qt::blue;
            // All four columns are blue, but only "Hora" and "Lib" are bold. qstrcmp compares the
            // characters; == on these pointers would compare addresses.
            c.Negrita = qstrcmp(campo, "Hora") == 0 || qstrcmp(campo, "Lib") == 0;
        });
    dxDBGrid1->CambiarColumna(QStringLiteral("FechaLlegada"), [&](ColumnaGrillaDatos& c) { c.Fondo = ventana; });
}

// ---- position across searches

void frmServiciosEnVenta::GuardarPosicionGrilla()
{
    // A negative index is stored as 0, so restoring without an earlier position goes to the first
    // row.
    IndiceFilaSuperior = std::max(0, dxDBGrid1->IndiceFilaSuperior());
    IndiceFilaEnfocada = FilaEnfocadaIndice();
}

int frmServiciosEnVenta::FilaEnfocadaIndice() const { return std::max(0, dxDBGrid1->IndiceFilaEnfocada()); }

void frmServiciosEnVenta::RestaurarPosicionGrilla()
{
    // Uses the two kept indices, not the grid's present ones, which no longer say where the user
    // was once the rows have been replaced.
    dxDBGrid1->IrAFila(IndiceFilaSuperior, IndiceFilaEnfocada);
    dxDBGrid1->Vista()->setFocus();
}

// ---- the geographic button

bool frmServiciosEnVenta::HayFiltroGeografico() const
{
    for (const CuadroCombo* combo : CombosGeograficos())
        if (!combo->currentText().trimmed().isEmpty())
            return true;
    return false;
}

// The button's dynamic property holds the state: one never set reads as 0, hence unmarked.
// ArgumentosBusqueda depends on it, so after a change in the combos MarcarFiltroGeografico must
// run before the search for the change to count.
bool frmServiciosEnVenta::FiltroGeograficoMarcado() const { return cmdFiltrosGeograficos->property("ForeColor").toInt() != 0; }

bool frmServiciosEnVenta::MarcarFiltroGeografico()
{
    const bool hay = HayFiltroGeografico();
    // When mark and combos already agree, the button's look is left alone.
    if (hay == FiltroGeograficoMarcado())
        return hay;
    cmdFiltrosGeograficos->setProperty("ForeColor", hay ? 255 : 0);
    QPalette paleta = cmdFiltrosGeograficos->palette();
    // The normal colour is taken from the form's palette, because the button's own may still hold
    // the red set by an earlier call.
    paleta.setColor(QPalette::ButtonText, hay ? QColor(Qt::red) : palette().color(QPalette::ButtonText));
    cmdFiltrosGeograficos->setPalette(paleta);
    QFont fuente = cmdFiltrosGeograficos->font();
    fuente.setBold(hay);
    fuente.setUnderline(hay);
    cmdFiltrosGeograficos->setFont(fuente);
    return hay;
}

// ---- the focused row

bool frmServiciosEnVenta::ValidarFilaSeleccionada(bool requiereFila)
{
    // No rows is refused in both modes; requiereFila adds the demand for a focused row that is not
    // a group heading.
    if (dxDBGrid1->CantidadFilas() <= 0) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe realizar una búsqueda"));
        return false;
    }
    if (requiereFila && (dxDBGrid1->EnfocadaEsGrupo() || !dxDBGrid1->HayFilaEnfocada())) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Debe seleccionar una fila válida"));
        return false;
    }
    return true;
}

ServicioSeleccionado frmServiciosEnVenta::LeerServicioSeleccionado() const
{
    return ServicioSeleccionado::Leer(*dxDBGrid1, Gr_MaeCam);
}

QString frmServiciosEnVenta::ValorColumnaFila(const QString& campo) const
{
    // A missing column and a missing focus both show a message and return an empty text, which the
    // caller cannot tell from a blank cell. Commands that need a real value should therefore call
    // ValidarFilaSeleccionada(true) first.
    QString error;
    if (dxDBGrid1->ColumnaDeCampo(campo) < 0)
        error = QStringLiteral("La grilla no tiene la columna ") + campo;
    else if (dxDBGrid1->FilaDatosEnfocada() < 0)
        error = QStringLiteral("No hay un servicio enfocado en la grilla");
    if (!error.isEmpty()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("Ha ocurrido un error: ") + error);
        return {};
    }
    return dxDBGrid1->ValorEnfocado(campo).value_or(QString());
}

// Exactly "1" means yes; a blank cell, or a read that failed with its message, counts as no.
bool frmServiciosEnVenta::LlevaAzafata() const { return ValorColumnaFila(QStringLiteral("HD_LlevaAzafata")) == QLatin1String("1"); }
