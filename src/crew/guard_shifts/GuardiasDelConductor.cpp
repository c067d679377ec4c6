/*
 * Base of two windows that work on the shifts of one driver: it builds the form, loads the design
 * and fills the grid, while the derived window supplies the driver search and the initial data.
 * Form_Load starts the loading, and Enter in the file number starts the search. ConsultarGuardias
 * and LlenarGuardias share the application's current result, so no other query may run between
 * them. The driver label is also the record of who is chosen.
 */
#include "GuardiasDelConductor.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <optional>

#include "BusquedaConductor.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/fpText.h"
#include "platform/vaSpread.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias_Grillas.h"

GuardiasDelConductor::GuardiasDelConductor(QWidget* padre, const QString& titulo, const QString& marcoGuardias)
    : Ventana(padre, titulo, QString())
{
    auto* fraEmpleado = Control<QGroupBox>("fraEmpleado", QStringLiteral("Seleccionar Empleado"));
    fraGuardias = Control<QGroupBox>("fraGuardias", marcoGuardias);
    cboEmpresaLegajo = Control<CuadroCombo>("cboEmpresaLegajo");
    cboEmpresaLegajo->setMinimumContentsLength(22);
    cmdEmpresas = Control<QPushButton>("cmdEmpresas");
    txtLegajo = Control<fpText>("txtLegajo");
    txtLegajo->setMaximumWidth(110);
    lblLegajo = Control<QLabel>("lblLegajo");
    lblLegajo->setMinimumWidth(260);
    grdGuardias = Control<vaSpread>("grdGuardias");
    lblOfiTraf = Control<QLabel>("lblOfiTraf");
    cmdAceptar = Control<QPushButton>("cmdAceptar", QStringLiteral("&Aceptar"));
    cmdCancelar = Control<QPushButton>("cmdCancelar", QStringLiteral("&Cancelar"));

    namespace F = Formulario;
    F::Poner(fraEmpleado, F::Campos({
                              {"&Empresa", F::Fila({F::Control(cboEmpresaLegajo).Estira(1), cmdEmpresas})},
                              {"&Legajo", F::Fila({txtLegajo, F::Control(lblLegajo).Estira(1)})},
                          }));
    F::Poner(this, F::Columna({fraEmpleado, F::Control(fraGuardias).Estira(1),
                               F::Fila({"Oficina de Tráfico", lblOfiTraf, F::Estirar()}),
                               F::Botones({}, {cmdAceptar, cmdCancelar})}));
    // The window sees the keys of the file number before the field does.
    txtLegajo->installEventFilter(this);
    // The company and the file number choose the driver.
    NoSonCambios({cboEmpresaLegajo, txtLegajo});
}

bool GuardiasDelConductor::Form_Load()
{
    Design();
    // Called here and not in the constructor, where the derived window does not exist yet and its
    // override could not be reached.
    CargarDatosIniciales();
    return true;
}

ComboBusqueda* GuardiasDelConductor::UnirEmpresa(ComboBusqueda::Opciones opciones)
{
    // These three texts replace whatever the caller put in its copy of the options; the checks on
    // typing, Enter and leaving pass through as given.
    opciones.Titulo = windowTitle();
    opciones.Ayuda = QStringLiteral("CTRL-S para la selección de empresas");
    opciones.AyudaBoton = QStringLiteral("Selección de empresas(CTRL-S sobre el combo)");
    return ComboBusqueda::Unir(cboEmpresaLegajo, cmdEmpresas, opciones);
}

bool GuardiasDelConductor::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == txtLegajo && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Return and the keypad's Enter are different keys in Qt. Returning true ends the event
        // here, so the key does not also press a default button.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            BuscarLegajo();
            return true;
        }
    }
    return Ventana::eventFilter(objeto, evento);
}

void GuardiasDelConductor::CargarDiseno(const QString& procedimiento,
                                        std::initializer_list<std::pair<const char*, double>> columnas, bool silencio)
{
    ClsAplicacion& app = *Aplicacion();
    {
        // The optional lets the blocker exist only when asked for, and still releases the combo at
        // the end of this block.
        std::optional<QSignalBlocker> bloqueo;
        if (silencio)
            bloqueo.emplace(cboEmpresaLegajo);
        app.CargarControlesMR(this, Llamada(procedimiento).Texto(app.Empresa).Texto(app.Legajo).Texto(app.Agencia), false);
    }
    // The procedure's second result carries the office. It is read from the call already made, not
    // by a new query; without it the grid keeps its former columns and titles.
    if (app.HayMasResultados() && app.ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        lblOfiTraf->setText(app.Campo(QStringLiteral("Agencia")).trimmed());
        vaSpread* g = grdGuardias;
        g->SetMaxCols(int(columnas.size()));
        g->SetMaxRows(0);
        int c = 0;
        for (const auto& [titulo, ancho] : columnas) {
            g->SetText(++c, 0, QString::fromUtf8(titulo));
            // A width of 0 leaves the column as it is and does not hide it; only the first column
            // is hidden, below.
            if (ancho > 0)
                g->SetColWidth(c, std::max(ancho, g->MaxTextColWidth(c)));
        }
        g->SetColHidden(1, true);
    }
    // Runs through the results left over, so that none is pending when the next query starts; the
    // condition itself moves forward.
    while (app.HayMasResultados()) {
    }
}

void GuardiasDelConductor::LimpiarConductor()
{
    // An empty label is what makes HayConductor answer no; the company and the typed number stay.
    lblLegajo->clear();
    grdGuardias->SetMaxRows(0);
}

bool GuardiasDelConductor::HayConductor()
{
    // The check may change the combo's text, so it comes before the text is read. A number typed
    // but not yet looked up does not count, because the label is tested and not the field.
    FuncionesVarias::ComboValidarCodigo(cboEmpresaLegajo);
    return !cboEmpresaLegajo->currentText().isEmpty() && !lblLegajo->text().isEmpty();
}

bool GuardiasDelConductor::ConsultarGuardias(const QString& procedimiento, bool todas)
{
    ClsAplicacion& app = *Aplicacion();
    return app.ConsultarSQLMR(todas,
                              Llamada(procedimiento)
                                  .Texto(cboEmpresaLegajo->currentText())
                                  .Texto(BusquedaConductor::LegajoDe(lblLegajo->text()))
                                  .Texto(app.Agencia)
                                  .Texto(app.Empresa)
                                  .Texto(app.Usuario),
                              false);
}

// Fields go to grid columns in the order given, from column 1, the hidden id. Without rows (hay
// false) the grid is just emptied. porFila runs while its record is still the current one, so it
// can read more fields, but it must not query or move the record.
void GuardiasDelConductor::LlenarGuardias(bool hay, std::initializer_list<const char*> columnas,
                                          const std::function<void(int)>& porFila)
{
    ClsAplicacion& app = *Aplicacion();
    vaSpread* g = grdGuardias;
    g->SetMaxRows(0);
    for (int fila = 1; hay && fila <= app.cantidad(); ++fila, app.MoveNext()) {
        g->SetMaxRows(fila);
        int c = 0;
        for (const char* columna : columnas)
            g->SetText(++c, fila, app.Campo(QLatin1String(columna)));
        if (porFila)
            porFila(fila);
    }
}

// Returns false so that a check can report and fail in one statement; the focus moves after the
// message is closed.
bool GuardiasDelConductor::Falla(const QString& texto)
{
    Plataforma::MsgBox(texto, vb::vbCritical, QStringLiteral("Atención"), this);
    cboEmpresaLegajo->setFocus();
    return false;
}

#include "moc_GuardiasDelConductor.cpp"
