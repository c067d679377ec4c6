// The model editor's save: the checks in order, the two questions, and the
// batch that sends the whole model in one text (the list header, the
// discounts, one row per calendar year, the removal of a pre-link the new
// seat map or journey breaks, and the model). Only an answer that says the
// model was saved closes the editor.
#include "frmModelosABM4.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "db/Odbc.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/fpDateTime.h"
#include "platform/fpDoubleSingle.h"
#include "platform/fpLongInteger.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"

namespace {
namespace frmModelosABM4_GrabarInterno {

// The first row of one result set of the batch: its code and message.
struct Respuesta {
    // False when the result set had columns but gave no row; the code and the message are then
    // empty.
    bool conFila = false;
    QString codigo, mensaje;
    // A readable code: its value.
    std::optional<double> Valor() const
    {
        // The code arrives as text. A missing row, a blank or a text that is no number gives
        // nullopt instead of 0, because GrabarModelo takes 0 as success: " 0 " gives 0, "" gives
        // nullopt.
        bool numero = false;
        const double v = codigo.trimmed().toDouble(&numero);
        return conFila && numero ? std::optional<double>(v) : std::nullopt;
    }
};

// What GrabarModelo judges the save by. Calls that answer without columns leave no entry in
// conjuntos, so its positions do not match those of the calls and are counted from the end.
struct Respuestas {
    bool error = false;            // the driver failed somewhere in the text
    bool mostrado = false;         // and its message was shown already
    QList<Respuesta> conjuntos;    // one per result set, in order
};

// Runs the batch and reads the first row of every result set it answers;
// an error on the way is reported by the application object.
Respuestas Enviar(ClsAplicacion& app, const LoteLlamadas& lote)
{
    Respuestas r;
    // Copies the row the application object stands on, so it has to run before the next
    // MoreResults moves the statement to another set.
    auto tomar = [&](bool conFilas) {
        Respuesta respuesta;
        respuesta.conFila = conFilas;
        if (conFilas) {
            respuesta.codigo = app.Campo(1);
            // An answer of one column carries no message, so the second one is read only when it
            // exists.
            respuesta.mensaje = app.FieldCount() >= 2 ? app.Campo(2) : QString();
        }
        r.conjuntos << respuesta;
    };
    auto columnas = [&] {
        // Zero columns means a statement that answers with no rows at all, such as an insert; a
        // failed count is treated the same way, and neither adds an entry.
        short n = 0;
        return Db::Exito(app.Driver().NumResultCols(app.hstmt, &n)) ? n : short(0);
    };
    const bool conFilas = app.ConsultarSQLMR(false, lote, false);
    // Anything but a plain SQL_SUCCESS ends here, a warning included, with conjuntos still empty.
    // GrabarModelo then finds no code to read and leaves the editor open.
    if (app.RetornoEjecucion() != Db::SQL_SUCCESS) {
        r.error = true;
        r.mostrado = !app.UltimoErrorDriver().isEmpty();
        return r;
    }
    if (columnas() > 0)
        tomar(conFilas);
    // One turn per further result. A warning marks the whole batch as failed but the reading goes
    // on, since later sets can still follow; a real failure stops it, and the sets read so far are
    // kept.
    for (;;) {
        const short rc = app.Driver().MoreResults(app.hstmt);
        if (rc == Db::SQL_NO_DATA)
            break;
        if (!Db::Exito(rc) || rc == Db::SQL_SUCCESS_WITH_INFO) {
            // The driver's text has to be taken now: in ODBC the next call on the same statement
            // replaces its diagnostics.
            app.DescribeError(app.hdbc, app.hstmt);
            r.error = true;
            if (!Db::Exito(rc))
                break;
        }
        // Pendiente takes the place of the batch here, so the calls are not sent a second time
        // while their answers are read.
        if (columnas() > 0)
            tomar(app.ConsultarSQLMR(false, Sentencia::Pendiente(), false));
    }
    app.HayMasResultados();   // closes the statement
    r.mostrado = r.error && !app.UltimoErrorDriver().isEmpty();
    return r;
}

// Month first, with two digits each: 5 March 2024 goes out as 03/05/2024. An invalid date would
// give an empty text, but ValidarDatos has already refused empty period dates.
QString Fecha(const fpDateTime* campo) { return campo->Fecha().toString(QStringLiteral("MM/dd/yyyy")); }

} // namespace frmModelosABM4_GrabarInterno
} // namespace

// ---------------------------------------------------------------- checks

bool frmModelosABM4::VacioOInvalido(QComboBox* combo)
{
    // Blank text fails at once, without ComboValidarCodigo being asked about it.
    return combo->currentText().trimmed().isEmpty() || !FuncionesVarias::ComboValidarCodigo(combo);
}

// Returns false in every case, so that a check can report and leave in one statement. A negative
// tab index keeps the current tab, and a null foco leaves the focus alone.
bool frmModelosABM4::Fallar(int pestana, const QString& mensaje, QWidget* foco)
{
    // The tab is switched before the message, so the user sees the field in question while reading
    // it.
    if (pestana >= 0)
        tabModelos->setCurrentIndex(pestana);
    FuncionesVarias::MostrarMensaje(mensaje);
    if (foco)
        foco->setFocus();
    return false;
}

// Asks the server which qualities belong to the chosen seat map. An empty result means none, and a
// query without rows counts as that too; ValidarDatos then expects the quality from the model
// itself.
QString frmModelosABM4::CalidadDelPlano()
{
    ClsAplicacion* app = Aplicacion();
    if (!app->ConsultarSQLMR(false,
                             Llamada(QStringLiteral("Calidades_Distribuciones"))
                                 .Texto(txtEmpresa->text())
                                 .Texto(cmbPlanoMicro->currentText().trimmed())
                                 .Texto(QString()),
                             false))
        return QString();
    return app->Campo(1).trimmed();
}

// The first failed check reports and ends the validation, so the user sees one message at a time.
// Besides checking, it sets CalidadDistribucion, which GrabarModelo compares later, so it has to
// run before the comparison.
bool frmModelosABM4::ValidarDatos()
{
    // Code and departure time are checked only for a new model; a change does not look at them
    // again.
    const bool nuevo = TipoOperacion == 0;
    if (nuevo && txtCodigo->text().trimmed().size() != 4)
        return Fallar(0, QStringLiteral("Por Favor, Ingrese Código de Servicio de cuatro caracteres"), txtCodigo);
    if (nuevo && fpHora->Vacio())
        return Fallar(0, QStringLiteral("Por Favor, Ingrese una hora de partida"), fpHora);
    // A disabled combo is skipped, as the user could not correct it.
    if (cmbRecorrido->isEnabled() && VacioOInvalido(cmbRecorrido))
        return Fallar(0, QStringLiteral("Por favor, Ingrese un Código de Camino"), cmbRecorrido);
    if (VacioOInvalido(cmbPlanoMicro))
        return Fallar(0, QStringLiteral("Por favor, Ingrese un Código de Distribución de Asientos"), cmbPlanoMicro);
    // Asked only once the seat map is known to be valid, because its text is a parameter of the
    // query.
    const QString calidadesPlano = CalidadDelPlano();
    if (calidadesPlano.isEmpty()) {
        if (cmbCalidad->isEnabled() && VacioOInvalido(cmbCalidad))
            return Fallar(0, QStringLiteral("Por favor, Ingrese Código de Calidad"), cmbCalidad);
    } else {
        // Quality comes either from the seat map or from the model, never from both. With a
        // qualified map, any text in an enabled quality combo is refused, valid or not.
        if (cmbCalidad->isEnabled() && !cmbCalidad->currentText().trimmed().isEmpty())
            return Fallar(0,
                          QStringLiteral("La distribución seleccionada ya tiene calidades asociadas.") + QChar(13)
                              + QStringLiteral("Por favor, cambie la distribución o no asigne calidad al modelo."),
                          cmbCalidad);
        // The legal quality is refused only when it is a valid code; a blank or unknown text
        // passes this check.
        if (Generacion.LegalConPlanoCalificado && !VacioOInvalido(cmbCalidadLegal))
            return Fallar(0,
                          QStringLiteral("La distribución seleccionada ya tiene calidades asociadas.") + QChar(13)
                              + QStringLiteral("Por favor, cambie la distribución o no asigne calidad legal al modelo."),
                          cmbCalidadLegal);
        CalidadDistribucion = calidadesPlano;
    }
    if (VacioOInvalido(cmbServicioTipo))
        return Fallar(0, QStringLiteral("Por favor, Ingrese un Tipo de Servicio válido"), cmbServicioTipo);
    // The province is required for service type P alone, in either case of the letter; for the
    // other types the combo is not checked.
    if (FuncionesVarias::ComboObtenerCodigo(cmbServicioTipo).toUpper() == QLatin1String("P") && VacioOInvalido(cmbProvincia))
        return Fallar(0, QStringLiteral("Por favor, Ingrese una Provincia válida"), cmbProvincia);
    if (VacioOInvalido(cmbEmpresaTransportista))
        return Fallar(0, QStringLiteral("Por favor, Ingrese una Empresa Transportista válida"), cmbEmpresaTransportista);
    if (Calendario.txtDesde->Vacio())
        return Fallar(1, QStringLiteral("Por favor, Ingrese una fecha de vigencia de Inicio"), Calendario.txtDesde);
    if (Calendario.txtHasta->Vacio())
        return Fallar(1, QStringLiteral("Por favor, Ingrese una fecha de vigencia de finalización"), Calendario.txtHasta);
    // The marks of the period's days the grid does not show count too.
    if (!Cal->HayDiaMarcado())
        return Fallar(1, QStringLiteral("Debe marcar al menos un dia en el calendario"), nullptr);
    bool numero = false;
    const double puntos = txtPuntosAPF->text().trimmed().toDouble(&numero);
    if (!numero)
        return Fallar(0, QStringLiteral("Debe ingresar un valor numerico en el campo Puntos Adicionales para Pasajeros Frecuentes"),
                      nullptr);
    // Both ends are accepted: 0 and 10000 pass, -1 and 10001 do not.
    if (puntos < 0 || puntos > 10000)
        return Fallar(0, QStringLiteral("La cantidad de puntos ingresada, debe ser mayor a 0 y menor a 10000"), nullptr);
    // The older generations end here. GrabarModelo adds the tariff type and the operator under the
    // same flag, so they are neither required nor sent.
    if (!Generacion.CamposActuales)
        return true;
    if (VacioOInvalido(cmbTipoTarifa))
        return Fallar(-1, QStringLiteral("Debe ingresar un Tipo de Tarifa válido"), nullptr);
    if (chkCNRTListaPaxAutom->isChecked() && txtIdOperador->text().isEmpty())
        return Fallar(0, QStringLiteral("Por favor, ingrese el IdOperador"), txtIdOperador);
    return true;
}

// ---------------------------------------------------------------- save

bool frmModelosABM4::AnularPreVinculacion(std::optional<Previnculo>& quitar)
{
    // False means only that the user declined. True with quitar empty means there is no pre-link
    // to remove; true with quitar filled leaves the removal to the batch, as nothing is deleted
    // here.
    ClsAplicacion* app = Aplicacion();
    // The field is read only after the query has found a row, which the order of the two
    // conditions ensures.
    if (!app->ConsultarSQL(
            Llamada(QStringLiteral("Modelos_PreVincular_ValidaExiste")).Texto(Empresa).Texto(txtCodigo->text().trimmed()))
        || app->Campo(QStringLiteral("ExisteEnPreVinculacion")).trimmed() != QLatin1String("1"))
        return true;
    Previnculo previnculo{app->Campo(QStringLiteral("ModelosPreVinculacionId")).trimmed(),
                          app->Campo(QStringLiteral("Modelo1")).trimmed(), app->Campo(QStringLiteral("Modelo2")).trimmed()};
    if (Plataforma::MsgBox(QStringLiteral("Ha cambiado el Plano del Micro o el Recorrido, se borraran la Pre-Vinculación con "
                                          "otro Modelo. Desea continuar?"),
                           vb::vbYesNo | vb::vbQuestion, windowTitle())
        != vb::vbYes)
        return false;
    // Filled only after the user agrees, since GrabarModelo takes a filled quitar as the order to
    // send the removal.
    quitar = previnculo;
    return true;
}

void frmModelosABM4::GrabarModelo()
{
    namespace I = frmModelosABM4_GrabarInterno;
    if (!ValidarDatos())
        return;
    // The destructor gives the cursor back on every way out, including the early returns below. It
    // starts after ValidarDatos, so the messages of the checks appear under the normal cursor.
    struct Reloj {
        Reloj() { QApplication::setOverrideCursor(Qt::WaitCursor); }
        ~Reloj() { QApplication::restoreOverrideCursor(); }
    } reloj;
    ClsAplicacion* app = Aplicacion();

    // The calendar travels in one of two ways: one call per year ahead of the model, or twelve
    // month strings within the model's own call. In the second case the list of years stays empty.
    const bool porAnio = Generacion.Calendario == GeneracionModelo::Dias::PorAnio;
    const QList<CalendarioModelo::Anio> anios = porAnio ? Cal->AniosParaGrabar() : QList<CalendarioModelo::Anio>();
    // Emptied at each attempt, then filled with the same calls as the batch, so it holds the calls
    // of the latest one.
    LoteGrabacion.clear();
    QList<Llamada> llamadas;
    // The header goes only when all six values are there; with any other count the call is left
    // out.
    if (ModeloPasajeroIntCabecera.size() == 6) {
        Llamada cabecera(QStringLiteral("Modelos_PasajerosInt_Cabecera_Alta"));
        for (const QString& valor : ModeloPasajeroIntCabecera)
            cabecera.Texto(valor);
        llamadas << cabecera;
    }
    QString sel = QStringLiteral("Sel");
    // Grid columns count from 1, so a result of 0 or less means there is no selection column and
    // no discount is sent.
    if (const int colSel = FuncionesVarias::GrillaBuscarColumna(grdDescuentos, sel); colSel > 0)
        for (int f = 1; f <= grdDescuentos->MaxRows(); ++f)
            if (grdDescuentos->GetText(colSel, f).trimmed() == QLatin1String("1"))
                llamadas << Llamada(QStringLiteral("Descuentos_Servicios_Tmp_Alta"))
                                .Texto(Empresa)
                                .Texto(FuncionesVarias::GrillaDatoLeer(grdDescuentos, QStringLiteral("Tipo"), f).value_or(QString()));

    // Any operation other than 0 goes out as a change, yet the questions below belong to operation
    // 1 alone.
    const QString operacion = TipoOperacion == 0 ? QStringLiteral("A") : QStringLiteral("M");
    Codigo = txtCodigo->text().trimmed();
    std::optional<Previnculo> quitar;
    if (TipoOperacion == 1) {
        const bool cambios = cmbCalidad->currentText() != CalidadOriginal || cmbCalidadLegal->currentText() != CalidadLegalOriginal
                          || cmbRecorrido->currentText() != RecorridoOriginal
                          || CalidadDistribucionOriginal != CalidadDistribucion;
        // The meals question appears only if the count is above 0; toInt turns a blank or
        // unreadable count into 0, which skips it. Answering no leaves before anything is sent.
        if (cambios && txtCantViandas->text().trimmed().toInt() > 0
            && Plataforma::MsgBox(QStringLiteral("Ha cambiado las calidades o el Recorrido, si existen se borraran los Tipos de "
                                                 "Viandas vinculados a los tramos.")
                                      + (Generacion.CamposActuales ? QStringLiteral(" ") : QString())
                                      + QStringLiteral("Desea continuar?"),
                                  vb::vbYesNo | vb::vbQuestion, windowTitle())
                   != vb::vbYes)
            return;
        // The older generations know nothing of pre-links.
        if (Generacion.CamposActuales
            && (cmbPlanoMicro->currentText() != PlanoOriginal || cmbRecorrido->currentText() != RecorridoOriginal)
            && !AnularPreVinculacion(quitar))
            return;
    }
    for (const CalendarioModelo::Anio& a : anios) {
        Llamada anio(QStringLiteral("Modelos_Periodos_Alta_tmp"));
        anio.Texto(Empresa).Texto(Codigo).Texto(QString::number(a.anio));
        for (const QString& mes : a.meses)
            anio.Texto(mes);
        llamadas << anio;
    }
    // The removal goes with the save: a refused save keeps the pre-link.
    if (quitar)
        llamadas << Llamada(QStringLiteral("Modelos_PreVincular_Agencias_Stock_ABM"))
                        .Texto(QStringLiteral("B"))
                        .Entero(quitar->id.toLongLong())
                        .Texto(Empresa)
                        .Texto(quitar->modelo1)
                        .Texto(quitar->modelo2)
                        .Texto(app->Usuario);
    // The values go by position, so their order is part of the agreement with the procedure named
    // by the generation. A value added or moved here shifts the ones behind it.
    Llamada modelo(Generacion.Grabar);
    modelo.Texto(operacion)
        .Texto(Empresa)
        .Texto(Codigo)
        .Texto(fpHora->Value())
        .Texto(cmbCalidad->currentText())
        .Texto(cmbCalidadLegal->currentText().left(2))
        .Texto(cmbPlanoMicro->currentText())
        .Texto(cmbRecorrido->currentText())
        .Texto(cmbServicioTipo->currentText())
        .Texto(cmbProvincia->currentText())
        .Texto(cmbEmpresaTransportista->currentText())
        .Texto(txtComentario->toPlainText())
        .Texto(I::Fecha(Calendario.txtDesde))
        .Texto(I::Fecha(Calendario.txtHasta))
        .Texto(Cal->MascaraDias())
        .Texto(Cal->MascaraMeses())
        .Texto(HorasPactadas->Value())
        .Texto(KmsPactados->Value())
        .Texto(cmbPlantillas->currentText())
        .Texto(cmbLineas->currentText())
        .Texto(fpRestringirPorcentaje->Value())
        .Texto(app->Usuario)
        .Texto(cmbServiciosTLegal->currentText().left(2))
        .Texto(cmbPool->currentText())
        .Texto(cmbInfoPlantillas->currentText())
        .Texto(FuncionesVarias::ComboObtenerCodigo(cmbGruposServicios));
    // The oldest generation sends its twelve month strings inside the call.
    if (!porAnio)
        for (const QString& mes : Cal->MesesParaGrabar())
            modelo.Texto(mes);
    // These follow the month strings when the generation sends them, so the append cannot move
    // above that loop.
    modelo.Texto(txtPuntosAPF->text())
        .Entero(0)
        .Texto(txtOrdenSalida->text().trimmed())
        .Texto(fpCodigoCNRT->Value().trimmed())
        .Texto(FuncionesVarias::ComboObtenerCodigo(cmbCatering))
        .Texto(FuncionesVarias::ComboObtenerCodigo(cmbClasesServicios));
    if (Generacion.CamposActuales)
        modelo.Entero(chkCNRTListaPaxAutom->isChecked() ? 1 : 0)
            .Texto(FuncionesVarias::ComboObtenerCodigo(cmbTipoTarifa))
            .Texto(txtIdOperador->text())
            .Texto(fpNumeroSalida->Value());
    // The model has to be the last call, with the removal just before it: the answers below are
    // found by counting back from the end.
    llamadas << modelo;
    LoteLlamadas lote;
    for (const Llamada& llamada : llamadas) {
        lote << llamada;
        LoteGrabacion << llamada;
    }

    const I::Respuestas respuestas = I::Enviar(*app, lote);
    const qsizetype n = respuestas.conjuntos.size();
    if (quitar) {
        // The removal answers right before the model; a failed text ends at the model.
        const qsizetype indice = respuestas.error ? n - 1 : n - 2;
        const std::optional<double> baja = indice >= 0 ? respuestas.conjuntos.at(indice).Valor() : std::nullopt;
        // Only a readable 0 confirms the removal; a missing code is as bad as an error code, and
        // the model's answer is then not looked at.
        if (!baja || *baja != 0) {
            if (!respuestas.mostrado)
                FuncionesVarias::MostrarMensaje(QStringLiteral("Ha ocurrido un error durante la anulación de la Pre-Vinculación."));
            return;
        }
    }
    // After a driver error the last set may belong to another call, so its code is not taken as
    // the model's.
    const std::optional<double> resultado = !respuestas.error && n > 0 ? respuestas.conjuntos.last().Valor() : std::nullopt;
    if (!resultado) {
        // A driver error shown already is the one message of the refusal.
        if (!respuestas.mostrado)
            FuncionesVarias::MostrarMensaje(respuestas.error ? QStringLiteral("No se pudo grabar el modelo.")
                                                             : QStringLiteral("El servidor no confirmó la grabación: el modelo no se grabó."));
        return;
    }
    // A code above 0 is the server's refusal, and its own message explains it. The editor stays
    // open with what the user entered.
    if (*resultado > 0) {
        FuncionesVarias::MostrarMensaje(respuestas.conjuntos.last().mensaje);
        return;
    }
    // Told only now, once the model's answer has confirmed the save as well.
    if (quitar)
        FuncionesVarias::MostrarMensaje(QStringLiteral("Se anulo con éxito la Pre-Vinculación."));
    Exito = true;
    CambiosGuardados();
    // Hiding does not destroy the editor, so Exito can still be read afterwards.
    hide();
}
