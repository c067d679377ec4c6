/*
 * Supplies helper functions to the catalogue windows, plus one class that keeps a report control.
 * A list load runs in a fixed order: the rows come in, the look is applied over the rows present,
 * and the cancel button is refreshed last. For printing, ReporteCatalogo ties its control to the
 * application object and EjecutarReporte fills such a control and runs it. Columns are found by
 * their titles, so a title changed in a procedure's result loses its formatting without any error.
 */
#include "CatalogosPlanificacion.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/ClsAplicacion.h"
#include "app/FuenteReporteAplicacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Formatos.h"
#include "platform/Mensajes.h"
#include "platform/vaSpread.h"
#include "ui/ComboBusqueda.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/ListaCatalogo.h"
#include "ui/NEEDED1.h"

namespace {
namespace CatalogosPlanificacionInterno {

// The widths of the list's columns, in characters; the list grids of the
// characteristics and of the templates share them.
void AnchosDeLista(vaSpread* g)
{
    const QPair<const char*, double> anchos[] = {{"Codigo", 6},       {"Descripcion", 20}, {"Comentario", 40},
                                                 {"Usuario Alta", 8}, {"Fecha Alta", 12},  {"Usuario Baja", 8},
                                                 {"Fecha Baja", 12}};
    for (const auto& [titulo, ancho] : anchos) {
        QString t = QString::fromUtf8(titulo);
        // A title the grid lacks gives a column below 1 and is passed over, so lists with
        // different columns can share this table.
        const int col = FuncionesVarias::GrillaBuscarColumna(g, t);
        if (col > 0)
            g->SetColWidth(col, ancho);
    }
}

} // namespace CatalogosPlanificacionInterno
} // namespace

namespace CatalogosPlanificacion {

QString CodigoEmpresa(const QString& texto)
{
    const QString t = texto.trimmed();
    // Without a blank indexOf gives -1 and the whole trimmed text is the code. The trim has to
    // come first: a leading blank would be found at 0 and leave an empty code.
    const qsizetype blanco = t.indexOf(u' ');
    return blanco < 0 ? t : t.left(blanco);
}

QString Kilometros(double km)
{
    return Formatos::Numero(km, 3, true);
}

double Numero(const QString& texto)
{
    return Formatos::LeerNumero(texto).value_or(0.0);
}

ComboBusqueda* ConectarCombo(CuadroCombo* combo, QPushButton* selector, const QString& titulo, EnterCombo enter)
{
    return ComboBusqueda::Unir(combo, selector,
                               {.Titulo = titulo,
                                .AlEscribir = ComboBusqueda::Validar::Opcional,
                                .Enter = enter == EnterCombo::BuscaTexto ? ComboBusqueda::ConEnter::BuscaTexto
                                                                         : ComboBusqueda::ConEnter::Valida,
                                .AlSalir = ComboBusqueda::Salida::VaciaSiInvalido,
                                .FocoAlCombo = true});
}

void FormatearCasillas(vaSpread* grilla, int col)
{
    // A failed title search arrives here as a column below 1, and without rows the range 1 to
    // MaxRows would run backwards; in both cases the grid stays as it is.
    if (col < 1 || grilla->MaxRows() < 1)
        return;
    grilla->Celdas(col, 1, col, grilla->MaxRows())
        .SetCellType(TipoCelda::Casilla)
        .SetTypeCheckCenter(true)
        .SetTypeCheckText(QString())
        .SetBackColor(QColor(224, 224, 224))
        .SetLock(true);
}

void FormatearListaConAnulados(vaSpread* g)
{
    CatalogosPlanificacionInterno::AnchosDeLista(g);
    QString codigo = QStringLiteral("Codigo");
    const int colCodigo = FuncionesVarias::GrillaBuscarColumna(g, codigo);
    if (colCodigo > 0 && g->MaxRows() > 0)
        g->Celdas(colCodigo, 1, colCodigo, g->MaxRows())
            .SetTypeHAlign(AlineacionH::Centro)
            .SetBackColor(QApplication::palette().color(QPalette::Light));
    QString anulado = QStringLiteral("Anulado");
    FormatearCasillas(g, FuncionesVarias::GrillaBuscarColumna(g, anulado));
    g->SetOperationMode(ModoOperacion::Fila);
    g->SetSelectBlockOptions(0);
}

void CargarListaConAnulados(ListaCatalogo& lista, const Llamada& texto)
{
    vaSpread* grilla = lista.Partes().Grilla;
    NEEDED1::Aplicacion->CargarSQL2(grilla, texto, false, true, true);
    // The cell ranges of the look end at MaxRows, so it waits for loaded rows. An empty result
    // gets the message alone, with neither the look nor the button refreshed.
    if (grilla->MaxRows() > 0) {
        FormatearListaConAnulados(grilla);
        lista.RefrescarAnular();
    } else {
        Plataforma::MostrarMensaje(QStringLiteral("No se encontraron datos para la búsqueda solicitada"));
    }
}

bool ConfirmarAnular(bool anular, const QString& que)
{
    // The article is fixed as "a la", so que must be a feminine noun: "plantilla" with anular
    // false asks "¿Está seguro de activar a la plantilla seleccionada?".
    return Plataforma::MostrarMensaje(QStringLiteral("¿Está seguro de ") +
                                          (anular ? QStringLiteral("anular") : QStringLiteral("activar")) +
                                          QStringLiteral(" a la ") + que + QStringLiteral(" seleccionada?"),
                                      vb::vbYesNo + vb::vbCritical) == vb::vbYes;
}

void LimitarTexto(QPlainTextEdit* campo, int largo)
{
    // setPlainText emits textChanged again from inside this handler. The nested call finds exactly
    // largo characters and stops: with largo 5, "abcdefg" becomes "abcde" and the second pass does
    // nothing. largo must be zero or more, because left() returns the whole text for a negative
    // count.
    QObject::connect(campo, &QPlainTextEdit::textChanged, campo, [campo, largo] {
        const QString texto = campo->toPlainText();
        if (texto.size() > largo) {
            campo->setPlainText(texto.left(largo));
            // setPlainText puts the cursor at the start, so without this move the next key typed
            // would land before the text.
            campo->moveCursor(QTextCursor::End);
        }
    });
}

// The menu belongs to ventana and the two actions to the menu, so the caller deletes none of them.
// Both output pointers are written without a check and must not be null.
QMenu* MenuReporte(QWidget* ventana, QAction** todos, QAction** seleccionado)
{
    auto* menu = new QMenu(QStringLiteral("Reporte"), ventana);
    menu->setObjectName(QStringLiteral("SSActiveToolBars1"));
    menu->setToolTipsVisible(true);
    *todos = menu->addAction(QStringLiteral("Todos"));
    (*todos)->setObjectName(QStringLiteral("ID_ImprimirTodo"));
    (*todos)->setToolTip(QStringLiteral("Imprime todos los datos"));
    *seleccionado = menu->addAction(QStringLiteral("Seleccionado"));
    (*seleccionado)->setObjectName(QStringLiteral("ID_ImprimirSel"));
    (*seleccionado)->setToolTip(QStringLiteral("Imprime Seleccionado"));
    // The loop reaches just the two actions present now; one that a caller adds later needs its
    // own HelpContextID.
    for (QAction* a : menu->actions())
        a->setProperty("HelpContextID", 666);
    return menu;
}

void EjecutarReporte(Plataforma::ControlReporte* reporte, const QString& archivo, const QStringList& parametros,
                     const QStringList& formulas)
{
    // The control is reused between reports, and a slot left from a longer parameter list would
    // otherwise go into this one.
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(archivo);
    Plataforma::ControlReporte* asignado = reporte;
    FuncionesVarias::ReporteAsignarBaseDatos(asignado, false, QString());
    // Slots count from 0 and are matched by position, so the list must follow the order of the
    // procedure's parameters.
    for (int i = 0; i < parametros.size(); ++i)
        reporte->StoredProcParam[i] = parametros[i];
    for (int i = 0; i < formulas.size(); ++i)
        reporte->Formulas[i] = formulas[i];
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->WindowState = 2;
    reporte->SetAction(1);
    NEEDED1::LimpiarReporte(reporte);
}

// Both are defined here because the header merely forward-declares FuenteReporteAplicacion, and
// unique_ptr needs the complete type to delete it.
ReporteCatalogo::ReporteCatalogo() = default;
ReporteCatalogo::~ReporteCatalogo() = default;

Plataforma::ControlReporte* ReporteCatalogo::Control()
{
    ClsAplicacion* app = NEEDED1::Aplicacion;
    // The source is built on the first call and again when the application pointer changes; other
    // calls reuse it. With no application object the control is returned as it stands.
    if (app && app != m_aplicacion) {
        m_fuente = std::make_unique<FuenteReporteAplicacion>(*app);
        m_control.SetFuenteDatos(m_fuente.get());
        m_aplicacion = app;
    }
    return &m_control;
}

} // namespace CatalogosPlanificacion
