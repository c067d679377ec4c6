/*
 * Base of the shift and template lists: a filter, a grid and the commands on its rows, with the
 * differences held in m_forma (column numbers, names, procedure). The derived window creates the
 * grid, then joins the list, and only then prepares it, because each step uses objects made by the
 * one before. A search fills the grid through Llenar, and the commands act on the active row. The
 * text in the annulled column decides what the annul button offers and what the server is asked to
 * do.
 */
#include "ListaGuardias.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

#include "FiltroGuardias.h"
#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/CuadroCombo.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/ListaCatalogo.h"
#include "ui/clsGrilla.h"

ListaGuardias::ListaGuardias(QWidget* padre, const QString& titulo, const Forma& forma)
    : Ventana(padre, titulo, QString()), m_forma(forma)
{
    cboEmpresa = Control<CuadroCombo>("cboEmpresa");
    cboEmpresa->setMinimumContentsLength(22);
    chkTodasEmpresas = Control<QCheckBox>("chkTodasEmpresas", QStringLiteral("&Todas"));
    cmdSeleccionarEmpresa = Control<QPushButton>("cmdSeleccionarEmpresa");
    cboOfiTrafico = Control<CuadroCombo>("cboOfiTrafico");
    cboOfiTrafico->setMinimumContentsLength(22);
    lblOfiTrafico = Control<QLabel>("lblOfiTrafico");
    lblOfiTrafico->setMinimumWidth(160);
    chkTodasAgencias = Control<QCheckBox>("chkTodasAgencias", QStringLiteral("T&odas"));
    cmdSeleccionarOficinaTrafico = Control<QPushButton>("cmdSeleccionarOficinaTrafico");
    // The filter copies these pointers, so the controls have to be created first; as a child of
    // the window it is deleted with it.
    Filtro = new FiltroGuardias(this, {cboEmpresa, chkTodasEmpresas, cmdSeleccionarEmpresa, cboOfiTrafico, chkTodasAgencias,
                                       cmdSeleccionarOficinaTrafico, lblOfiTrafico, titulo});
    NoSonCambios({this});
}

ListaGuardias::~ListaGuardias() = default;

vaSpread* ListaGuardias::CrearGrilla(const char* nombre)
{
    m_grilla = Control<vaSpread>(nombre);
    m_grilla->SetOperationMode(ModoOperacion::Fila);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("&Agregar"));
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Modificar"));
    return m_grilla;
}

// Needs the grid from CrearGrilla and the remaining buttons already created, since it uses them
// all without checking. The editor's modes are fixed by the connections below: 0 adds, 1 modifies,
// 2 consults.
void ListaGuardias::UnirLista(std::initializer_list<QPushButton*> comandos)
{
    cmdAnular->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton));
    Lista = new ListaCatalogo(this, {.Grilla = m_grilla, .Busqueda = lblBusqueda, .Comandos = comandos, .Volver = cmdCancelar});
    m_grilla->SetColumnasClave({m_forma.ColId});
    // The row being entered is passed on, because the active row may still be the one being left.
    // A move within the same row, or out of the rows, changes nothing.
    connect(m_grilla, &vaSpread::LeaveCell, this, [this](int, int fila, int, int nuevaFila, bool*) {
        if (nuevaFila > 0 && nuevaFila != fila)
            ActualizarBotonAnular(nuevaFila);
    });
    // Row 0 is the header. The button's state is tested so that a double click opens nothing that
    // the button would not.
    connect(m_grilla, &vaSpread::DblClick, this, [this](int, int fila) {
        if (fila > 0 && cmdConsultar->isEnabled())
            AbrirEditor(2);
    });
    // A search can leave another row active, so the button is set again; 0 stands for the active
    // row.
    Lista->DespuesDeBuscar([this] { ActualizarBotonAnular(0); });
    connect(cmdBuscar, &QPushButton::clicked, this, [this] { Buscar(); });
    connect(cmdAgregar, &QPushButton::clicked, this, [this] { AbrirEditor(0); });
    connect(cmdModificar, &QPushButton::clicked, this, [this] { AbrirEditor(1); });
    connect(cmdConsultar, &QPushButton::clicked, this, [this] { AbrirEditor(2); });
    connect(cmdAnular, &QPushButton::clicked, this, &ListaGuardias::AnularFila);
}

void ListaGuardias::PrepararLista()
{
    Lista->PrepararBusqueda(1);
    // The office stays fixed until AplicarDiseno reads a switch that allows changing it.
    Filtro->PermitirCambiarOficina(false);
}

bool ListaGuardias::PermiteCambiarOfiTrafico() const { return Filtro->PermiteCambiarOficina(); }

void ListaGuardias::AplicarDiseno(const QString& procedimiento,
                                  std::initializer_list<std::pair<const char*, QPushButton*>> resto)
{
    ClsAplicacion& app = *Aplicacion();
    {
        // The company combo answers its loading only later (Iniciar): its
        // office query would otherwise drop the switches still pending.
        const QSignalBlocker silencio(cboEmpresa);
        app.CargarControlesMR(this, Llamada(procedimiento).Texto(app.Empresa).Texto(app.Legajo), false);
    }
    // The next answer's switch in a column; false when there is none.
    const auto siguiente = [&app](const char* columna, bool* valor) {
        if (!app.HayMasResultados() || !app.ConsultarSQLMR(false, Sentencia::Pendiente(), false))
            return false;
        *valor = app.Campo(QLatin1String(columna)).toDouble() > 0;
        return true;
    };
    bool v = false;
    if (siguiente("PermiteCambiarOfiTrafico", &v)) {
        Filtro->PermitirCambiarOficina(v);
        // The switches are chained: at the first one missing the reading stops, and the buttons
        // not reached keep the state they had.
        if (siguiente("PermiteModificar", &v)) {
            for (QPushButton* b : {cmdAgregar, cmdModificar, cmdAnular})
                b->setEnabled(v);
            for (const auto& [columna, boton] : resto) {
                if (!siguiente(columna, &v))
                    break;
                boton->setEnabled(v);
            }
        }
    }
    // Empties what is left of the call, so that the next query does not meet old results.
    while (app.HayMasResultados()) {
    }
}

void ListaGuardias::PrepararColumnas(int columnasTotales, int filas, std::initializer_list<std::pair<const char*, double>> columnas,
                                   std::initializer_list<int> ocultas, std::initializer_list<int> centradas)
{
    vaSpread* g = m_grilla;
    g->SetMaxCols(columnasTotales);
    g->SetMaxRows(filas);
    int c = 1;
    for (const auto& [titulo, ancho] : columnas) {
        g->SetText(c, 0, QLatin1String(titulo));
        // The title can widen a column but not bring back one of width 0: 10 under a title
        // measuring 14 gives 14, while 0 stays 0.
        g->SetColWidth(c, ancho > 0 ? std::max(ancho, g->MaxTextColWidth(c)) : 0);
        ++c;
    }
    for (int oculta : ocultas)
        g->SetColHidden(oculta, true);
    const int anulado = m_forma.ColAnulado;
    // Row -1 means the whole column, so the rows that Llenar adds later get the check box too.
    g->Celdas(anulado, -1, anulado, -1).SetCellType(TipoCelda::Casilla).SetTypeCheckCenter(true).SetTypeCheckText(QString());
    for (int centrada : centradas)
        g->Celdas(centrada, -1, centrada, -1).SetTypeHAlign(AlineacionH::Centro);
}

// Reads the application's current result, so it must follow its query directly; hay false leaves
// the grid empty. Only colAltaUsuario is trimmed, and since columns count from 1, a 0 there trims
// none.
void ListaGuardias::Llenar(bool hay, std::initializer_list<const char*> columnas, int colAltaUsuario)
{
    ClsAplicacion& app = *Aplicacion();
    vaSpread* g = m_grilla;
    // Painting is off while the rows grow one by one, and must be turned on again before leaving.
    g->SetReDraw(false);
    g->SetMaxRows(0);
    for (int fila = 1; hay && fila <= app.cantidad(); ++fila, app.MoveNext()) {
        g->SetMaxRows(fila);
        int c = 1;
        for (const char* columna : columnas) {
            const QString v = app.Campo(QLatin1String(columna));
            g->SetText(c, fila, c == colAltaUsuario ? v.trimmed() : v);
            ++c;
        }
    }
    g->SetReDraw(true);
    // The search starts over with no text, so that one typed for the earlier rows is not applied
    // to the new ones.
    Lista->Buscador().SetTextoBusqueda(QString());
    Lista->Buscador().RealizarBusqueda();
    // An empty grid has no cell 1,1 to lock or activate.
    if (g->MaxRows() > 0) {
        g->Celdas(1, 1, g->MaxCols(), g->MaxRows()).SetLock(true);
        g->SetActiveCell(1, 1);
    }
    ActualizarBotonAnular(1);
}

QString ListaGuardias::Dato(int columna) const
{
    const int fila = m_grilla->ActiveRow();
    // With no valid row the answer is empty, which matches neither "0" nor "1" in the callers'
    // tests.
    if (fila < 1 || fila > m_grilla->MaxRows())
        return QString();
    return m_grilla->GetText(columna, fila);
}

// A positive fila names the row; 0 takes the active one. On an empty grid the button keeps its
// last text and icon.
void ListaGuardias::ActualizarBotonAnular(int fila)
{
    vaSpread* g = m_grilla;
    if (g->MaxRows() < 1)
        return;
    const int f = fila > 0 ? fila : g->ActiveRow();
    // With no row chosen the button offers the usual command.
    const bool activa = f < 1 || g->GetText(m_forma.ColAnulado, f).trimmed() == QLatin1String("0");
    cmdAnular->setText(activa ? QStringLiteral("Anula&r") : QStringLiteral("Activa&r"));
    cmdAnular->setIcon(QApplication::style()->standardIcon(activa ? QStyle::SP_DialogCancelButton : QStyle::SP_DialogApplyButton));
}

// Shows the reason itself, so a caller only has to stop on false. AnularFila passes false for
// rechazarAnulada because an annulled row is just what it has to reach to activate it again.
bool ListaGuardias::ValidarFila(bool rechazarAnulada)
{
    if (!m_grilla->HayFilaElegida() || !Lista->HayFilaVisible()) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("No hay ninguna fila seleccionada"));
        return false;
    }
    if (rechazarAnulada && Dato(m_forma.ColAnulado).trimmed() == QLatin1String("1")) {
        FuncionesVarias::MostrarMensaje(QStringLiteral("La ") + m_forma.Nombre + QStringLiteral(" se encuentra Anulada."));
        return false;
    }
    return true;
}

void ListaGuardias::AnularFila()
{
    // A list with its own text for an empty grid shows that one; otherwise ValidarFila gives the
    // general message.
    if (!m_forma.SinFilas.isEmpty()) {
        if (m_grilla->MaxRows() < 1) {
            FuncionesVarias::MostrarMensaje(m_forma.SinFilas);
            return;
        }
        if (!ValidarFila(false))
            return;
    } else if (!ValidarFila(false)) {
        return;
    }
    const QString& nombre = m_forma.Nombre;
    // The id and the state are taken before the question, so that the question, the call and the
    // final message speak of the same row.
    const QString id = Dato(m_forma.ColId).trimmed();
    const QString anulado = Dato(m_forma.ColAnulado).trimmed();
    const QString verbo = anulado == QLatin1String("1") ? QStringLiteral("Activar") : QStringLiteral("Anular");
    if (Plataforma::MsgBox(QStringLiteral("¿Esta Seguro que desea ") + verbo + QStringLiteral(" la ") + nombre
                               + QStringLiteral(" seleccionada?"),
                           vb::vbQuestion | vb::vbYesNo, QStringLiteral("Atención"), this)
        == vb::vbYes) {
        ClsAplicacion& app = *Aplicacion();
        // The state sent is the present one, not the one wanted: a row with "0" asks "Anular",
        // sends "0" and ends with "se Anuló". Only a return of 0 counts as done.
        const int retorno = app.EjecutarSQL(Llamada::ConRetorno(m_forma.Anular).Texto(id).Texto(anulado).Texto(app.Usuario));
        if (retorno != 0) {
            // A failure the driver showed already is not followed by a second
            // message; the list is left as it is.
            if (retorno != -1)
                Plataforma::MsgBox(QStringLiteral("Error al realizar la operación."), vb::vbInformation,
                                   QStringLiteral("Atención!"), this);
            return;
        }
        Plataforma::MsgBox(QStringLiteral("La ") + nombre
                               + (anulado == QLatin1String("0") ? QStringLiteral(" se Anuló con Exito.")
                                                                : QStringLiteral(" se Activó con Exito.")),
                           vb::vbInformation, QString(), this);
    }
    // Reached after a success and also after a No, so the list is read again in both cases.
    Releer();
}

void ListaGuardias::Releer()
{
    // The search goes in as a callback so that the grid can do its own work around it. Llenar sets
    // the button for row 1, so it is set once more for the row that is active in the end.
    m_grilla->Recargar([this] { Buscar(); });
    ActualizarBotonAnular(0);
}

#include "moc_ListaGuardias.cpp"
