/*
 * Gives list windows their shared behaviour: a searchable grid whose rows can be added, modified,
 * annulled or reactivated, and printed. The derived window supplies the texts, the queries, the
 * editor and the report details. It must call PonerEnPantalla before the window loads, since that
 * creates m_lista, which Form_Load and the reloads use. After a command the list is read again
 * through Releer, which also restores the column format and the face of cmdAnular.
 */
#include "ListaAnulable.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/ControlReporte.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "staffpay/vouchers/GrillaVales.h"
#include "ui/CursorEspera.h"
#include "ui/Formulario.h"
#include "ui/FuncionesVarias.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/ListaCatalogo.h"
#include "ui/clsGrilla.h"

ListaAnulable::ListaAnulable(QWidget* padre, const QString& titulo, const Textos& textos)
    : Ventana(padre, titulo), m_textos(textos)
{
    Grilla = Control<vaSpread>(m_textos.grilla);
    Grilla->SetMaxRows(0);
    Grilla->SetMaxCols(0);
    Grilla->SetOperationMode(ModoOperacion::Fila);
    Grilla->setMinimumSize(700, 320);
    lblBusqueda = Control<QLabel>("lblBusqueda");
    cmdAgregar = Control<QPushButton>("cmdAgregar", QStringLiteral("&Agregar"));
    cmdModificar = Control<QPushButton>("cmdModificar", QStringLiteral("&Modificar"));
    cmdAnular = Control<QPushButton>("cmdAnular", QStringLiteral("Anular"));
    cmdImprimir = Control<QPushButton>("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdVolver = Control<QPushButton>("cmdVolver", QStringLiteral("&Volver"));

    connect(cmdAgregar, &QPushButton::clicked, this, &ListaAnulable::Agregar);
    connect(cmdModificar, &QPushButton::clicked, this, &ListaAnulable::Modificar);
    connect(cmdAnular, &QPushButton::clicked, this, &ListaAnulable::AnularActivar);
    connect(cmdImprimir, &QPushButton::clicked, this, &ListaAnulable::Imprimir);
    // Row 0 is the heading, so a click there leaves the button as it is.
    connect(Grilla, &vaSpread::Click, this, [this](int, int fila) {
        if (fila > 0)
            CaraAnular(fila);
    });
    // Covers moving by keyboard too. The row being entered is passed on, because the active row
    // may still be the one being left.
    connect(Grilla, &vaSpread::LeaveCell, this, [this](int, int, int, int nuevaFila, bool*) {
        if (nuevaFila > 0)
            CaraAnular(nuevaFila);
    });
}

// Defined here, where ListaCatalogo is a complete type, as m_lista needs in order to delete it.
ListaAnulable::~ListaAnulable() = default;

void ListaAnulable::PonerEnPantalla(const QList<QWidget*>& extras)
{
    QList<QPushButton*> comandos{cmdAgregar, cmdModificar, cmdAnular, cmdImprimir};
    // Buttons among the extras join the list's commands; other widgets are passed over.
    for (QWidget* w : extras)
        if (auto* b = qobject_cast<QPushButton*>(w))
            comandos << b;
    m_lista = std::make_unique<ListaCatalogo>(
        this, ListaCatalogo::Controles{.Grilla = Grilla,
                                       .Busqueda = lblBusqueda,
                                       .Comandos = comandos,
                                       .Volver = cmdVolver,
                                       .Clave = {m_textos.columnaId}});
    // A search can move to another row, whose state may differ from the one the button shows.
    m_lista->DespuesDeBuscar([this] { CaraAnular(); });
    Formulario::Poner(this, m_lista->Capa());
    resize(780, 460);
}

bool ListaAnulable::Form_Load()
{
    cmdAgregar->setEnabled(PermisoAlta);
    cmdModificar->setEnabled(PermisoMod);
    cmdImprimir->setEnabled(PermisoImp);
    cmdAnular->setEnabled(PermisoAnu);
    // Lets the derived window prepare itself before the first query is built.
    AlCargar();
    m_lista->PrepararBusqueda(1);
    RefrescarGrupos();
    Formatear();
    CaraAnular();
    return true;
}

// Loads the grid, goes to its first row and runs a search with empty text, so that no earlier
// search stays in force over the new rows.
void ListaAnulable::RefrescarGrupos()
{
    {
        // The inner block ends the wait cursor as soon as the query is done.
        CursorEspera espera;
        Aplicacion()->CargarSQLMR(Grilla, false, true, LlamadaGrilla(), true);
    }
    Grilla->SetActiveCell(1, 1);
    clsGrilla& buscador = m_lista->Buscador();
    buscador.SetTextoBusqueda(QString());
    buscador.RealizarBusqueda();
    buscador.SetearColumnaBusqueda();
}

void ListaAnulable::Releer()
{
    // RefrescarGrupos goes to the first row, so it runs inside Recargar, which was given columnaId
    // as the key of the rows. Widths, alignment and button face are set afterwards, from the new
    // contents.
    m_lista->Recargar([this] { RefrescarGrupos(); });
    Formatear();
    CaraAnular();
}

void ListaAnulable::Formatear()
{
    for (const auto& [columna, ancho] : m_textos.anchos) {
        QString nombre = columna;
        const int k = FuncionesVarias::GrillaBuscarColumna(Grilla, nombre);
        if (k > 0)
            Grilla->SetColWidth(k, std::max<double>(ancho, Grilla->MaxTextColWidth(k) + 1));
    }
    for (const QString& columna : m_textos.centradas) {
        QString nombre = columna;
        const int k = FuncionesVarias::GrillaBuscarColumna(Grilla, nombre);
        // Starts at row 0, so the heading is centred with its data.
        if (k > 0)
            Grilla->Celdas(k, 0, k, Grilla->MaxRows()).SetTypeHAlign(AlineacionH::Centro);
    }
    Grilla->SetReDraw(true);
}

QString ListaAnulable::Dato(const QString& columna, int fila) const
{
    // Read silently: the row events also come while the list is reloaded.
    return GrillaVales::Texto(Grilla, GrillaVales::Columna(Grilla, columna.toLatin1().constData()), fila);
}

int ListaAnulable::FilaActiva() const
{
    const int fila = Grilla->ActiveRow();
    // Gives 0 when there is no row to work on, and never a row past the end: active row 9 in a
    // list of 6 gives 6.
    return fila < 1 ? 0 : std::min(fila, Grilla->MaxRows());
}

void ListaAnulable::CaraAnular(int fila)
{
    if (Grilla->MaxRows() < 1)
        return;
    // Without a row given, the active one is used.
    if (fila < 1)
        fila = FilaActiva();
    const bool anulada = fila > 0 && Dato(QStringLiteral("Anulado"), fila).trimmed() != QLatin1String("0");
    cmdAnular->setText(anulada ? m_textos.caraActivar : QStringLiteral("&Anular"));
    cmdAnular->setIcon(QApplication::style()->standardIcon(anulada ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogDiscardButton));
}

// Tells the user why a row cannot be modified: either there is none, or it is annulled and has to
// be activated first.
bool ListaAnulable::FilaModificable()
{
    if (FilaActiva() < 1) {
        FuncionesVarias::MostrarMensaje(m_textos.sinFilas);
        return false;
    }
    if (Dato(QStringLiteral("Anulado"), FilaActiva()).trimmed() == QLatin1String("1")) {
        FuncionesVarias::MostrarMensaje(m_textos.filaAnulada);
        return false;
    }
    return true;
}

void ListaAnulable::Agregar()
{
    // Mode 0 with row 0 adds; Modificar passes 1 and the active row. Both read the list again
    // however the editor ended.
    AbrirEditor(0, 0);
    Releer();
}

void ListaAnulable::Modificar()
{
    if (!FilaModificable())
        return;
    AbrirEditor(1, FilaActiva());
    Releer();
}

void ListaAnulable::AnularActivar()
{
    const int fila = FilaActiva();
    if (fila < 1) {
        FuncionesVarias::MostrarMensaje(m_textos.sinFilas + QLatin1Char('.'));
        return;
    }
    const QString id = Dato(m_textos.columnaId, fila).trimmed();
    // The state before the change serves three times: for the question, for the call and for the
    // message of success.
    const QString anulado = Dato(QStringLiteral("Anulado"), fila).trimmed();
    const bool activar = anulado == QLatin1String("1");
    // The second button, No, is the default, so pressing Enter at once changes nothing.
    const int respuesta = Plataforma::MsgBox(QStringLiteral("¿Esta Seguro que desea ")
                                                 + (activar ? QStringLiteral("Activar") : QStringLiteral("Anular")) + QStringLiteral(" el ")
                                                 + m_textos.objetoPregunta + QStringLiteral(" seleccionado?"),
                                             vb::vbYesNo | vb::vbDefaultButton2, QStringLiteral("Atención"), this);
    if (respuesta == vb::vbYes) {
        const int r = Aplicacion()->EjecutarSQL(LlamadaAnular(id, anulado));
        if (r == 0) {
            FuncionesVarias::MostrarMensaje(QStringLiteral("El ") + m_textos.objeto
                                            + (anulado == QLatin1String("0") ? QStringLiteral(" se Anuló con Exito.")
                                                                             : QStringLiteral(" se Activó con Exito.")));
        } else {
            // Answer 2 has its own message only if the derived window gave a text for it;
            // otherwise it is reported like any other failure. Failures return without reading the
            // list again.
            if (r == 1)
                Plataforma::MsgBox(m_textos.errorAnular + QStringLiteral("\nPor favor, vuelva a intentarlo."), vb::vbCritical,
                                   QStringLiteral("Error!"), this);
            else if (r == 2 && !m_textos.enUso.isEmpty())
                Plataforma::MsgBox(m_textos.enUso, vb::vbCritical, QStringLiteral("Error!"), this);
            else
                Plataforma::MsgBox(QStringLiteral("Error al realizar la operación."), vb::vbInformation, QStringLiteral("Atención!"), this);
            return;
        }
    }
    // Reached after a success and also after answering No.
    Releer();
}

void ListaAnulable::Imprimir()
{
    if (Grilla->MaxRows() < 1) {
        FuncionesVarias::MostrarMensaje(m_textos.sinImprimir);
        Grilla->setFocus();
        return;
    }
    Plataforma::ControlReporte* reporte = GrillaVales::Reporte(ObjetoCrystal);
    GrillaVales::Preparar(reporte, m_textos.archivoReporte);
    PrepararReporte(*reporte);
    // Set after PrepararReporte, so entry 0 is always the user; the derived window's own formulas
    // need other positions.
    reporte->Formulas[0] = GrillaVales::Formula(QStringLiteral("fUsuario"), Aplicacion()->Usuario);
    GrillaVales::Ejecutar(reporte);
}

#include "moc_ListaAnulable.cpp"
