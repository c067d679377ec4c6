#include "CatalogosPlanificacion.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "app/ClsAplicacion.h"
#include "app/FuenteReporteAplicacion.h"
#include "platform/CuadroCombo.h"
#include "platform/Formatos.h"
#include "platform/Mensajes.h"
#include "platform/TeclasVb.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias_Grillas.h"
#include "ui/FuncionesVarias_Reportes.h"
#include "ui/NEEDED1.h"
#include "ui/clsGrilla.h"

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

void ConectarBusqueda(QWidget* ventana, vaSpread* grilla, clsGrilla* buscador, const std::function<void()>& despues)
{
    QObject::connect(grilla, &vaSpread::Click, ventana, [buscador](int col, int fila) {
        if (fila == 0 && col > 0) {
            buscador->SetColumnaBusqueda(col);
            buscador->SetearColumnaBusqueda();
        }
    });
    QObject::connect(grilla, &vaSpread::DblClick, ventana, [buscador, despues](int col, int fila) {
        if (fila != 0 || col <= 0)
            return;
        buscador->OrdenarFilasGrilla(col);
        if (despues)
            despues();
    });
    QObject::connect(grilla, &vaSpread::KeyPress, ventana, [buscador, despues](int* codigo) {
        buscador->ProcesarBusqueda(*codigo);
        if (despues)
            despues();
    });
}

void ConectarCombo(QWidget* ventana, CuadroCombo* combo, QPushButton* selector, const QString& titulo, EnterCombo enter,
                   const std::function<void()>& elegido)
{
    auto elegir = [combo, titulo, elegido] {
        combo->setEditText(FuncionesVarias::ComboSeleccionarDeGrilla(combo, titulo, true));
        combo->setFocus();
        if (elegido)
            elegido();
    };
    if (selector)
        QObject::connect(selector, &QPushButton::clicked, ventana, elegir);
    QObject::connect(combo, &CuadroCombo::KeyUp, ventana, [elegir](int* codigo, int shift) {
        if (*codigo == 83 && shift == 2)
            elegir();
    });
    QObject::connect(combo, &QComboBox::editTextChanged, ventana,
                     [combo] { FuncionesVarias::ComboValidarCodigoOpcional(false, combo); });
    QObject::connect(combo, &CuadroCombo::KeyPress, ventana, [combo, enter](int* codigo) {
        if (*codigo != Plataforma::Tecla::Enter)
            return;
        if (enter == EnterCombo::BuscaTexto)
            FuncionesVarias::ComboBuscarTexto(combo);
        else
            FuncionesVarias::ComboValidarCodigo(combo);
        *codigo = 0;
    });
    QObject::connect(combo, &CuadroCombo::LostFocus, ventana, [ventana, combo] {
        if (ventana->focusWidget() != combo && !FuncionesVarias::ComboValidarCodigo(combo))
            combo->setEditText(QString());
    });
}

void FormatearCasillas(vaSpread* grilla, int col)
{
    if (col < 1 || grilla->MaxRows() < 1)
        return;
    grilla->Celdas(col, 1, col, grilla->MaxRows())
        .SetCellType(TipoCelda::Casilla)
        .SetTypeCheckCenter(true)
        .SetTypeCheckText(QString())
        .SetBackColor(QColor(224, 224, 224))
        .SetLock(true);
}

QHBoxLayout* CapaListaYDetalle(QLabel* titulo, QLabel* busqueda, vaSpread* lista, vaSpread* detalle)
{
    auto* linea = new QHBoxLayout;
    linea->addWidget(titulo);
    linea->addWidget(busqueda, 1);
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(lista, 1);
    izquierda->addLayout(linea);
    auto* grillas = new QHBoxLayout;
    grillas->addLayout(izquierda, 3);
    grillas->addWidget(detalle, 2);
    return grillas;
}

QHBoxLayout* FilaBotones(std::initializer_list<QPushButton*> izquierda, std::initializer_list<QPushButton*> derecha)
{
    auto* fila = new QHBoxLayout;
    for (QPushButton* b : izquierda)
        fila->addWidget(b);
    fila->addStretch(1);
    for (QPushButton* b : derecha)
        fila->addWidget(b);
    return fila;
}

void ActualizarBotonAnular(QPushButton* boton, bool anulado)
{
    boton->setText(anulado ? QStringLiteral("Ac&tivar") : QStringLiteral("An&ular"));
    boton->setIcon(
        QApplication::style()->standardIcon(anulado ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogCancelButton));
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

QString DatoLista(const vaSpread* grilla, const QString& columna, int fila)
{
    if (grilla->MaxRows() < 1 || fila < 1)
        return QString();
    return FuncionesVarias::GrillaDatoLeer(grilla, columna, fila).value_or(QString());
}

void CargarListaConAnulados(vaSpread* grilla, const QString& texto, QPushButton* anular)
{
    NEEDED1::Aplicacion->CargarSQL2(grilla, texto, false, true, true);
    if (grilla->MaxRows() > 0) {
        FormatearListaConAnulados(grilla);
        ActualizarBotonAnular(anular, DatoLista(grilla, QStringLiteral("Anulado"), 1).trimmed() == QLatin1String("1"));
    } else {
        Plataforma::MostrarMensaje(QStringLiteral("No se encontraron datos para la búsqueda solicitada"));
    }
}

void ConectarBotonAnular(QWidget* ventana, vaSpread* grilla, QPushButton* anular,
                         const std::function<void(bool)>& accion)
{
    ActualizarBotonAnular(anular, false);
    QObject::connect(grilla, &vaSpread::LeaveCell, ventana, [grilla, anular](int, int, int, int nuevaFila, bool*) {
        if (nuevaFila > 0)
            ActualizarBotonAnular(anular, DatoLista(grilla, QStringLiteral("Anulado"), nuevaFila).trimmed() ==
                                      QLatin1String("1"));
    });
    QObject::connect(anular, &QPushButton::clicked, ventana, [grilla, accion] {
        accion(DatoLista(grilla, QStringLiteral("Anulado"), grilla->ActiveRow()).trimmed() == QLatin1String("0"));
    });
}

bool ConfirmarAnular(bool anular, const QString& que)
{
    return Plataforma::MostrarMensaje(QStringLiteral("¿Está seguro de ") +
                                          (anular ? QStringLiteral("anular") : QStringLiteral("activar")) +
                                          QStringLiteral(" a la ") + que + QStringLiteral(" seleccionada?"),
                                      vb::vbYesNo + vb::vbCritical) == vb::vbYes;
}

void LimitarTexto(QPlainTextEdit* campo, int largo)
{
    QObject::connect(campo, &QPlainTextEdit::textChanged, campo, [campo, largo] {
        const QString texto = campo->toPlainText();
        if (texto.size() > largo) {
            campo->setPlainText(texto.left(largo));
            campo->moveCursor(QTextCursor::End);
        }
    });
}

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
    for (QAction* a : menu->actions())
        a->setProperty("HelpContextID", 666);
    return menu;
}

void EjecutarReporte(Plataforma::ControlReporte* reporte, const QString& archivo, const QStringList& parametros,
                     const QStringList& formulas)
{
    NEEDED1::LimpiarReporte(reporte);
    reporte->ReportFileName = FuncionesVarias::ArchivoReporte(archivo);
    Plataforma::ControlReporte* asignado = reporte;
    FuncionesVarias::ReporteAsignarBaseDatos(asignado, false, QString());
    for (int i = 0; i < parametros.size(); ++i)
        reporte->StoredProcParam[i] = parametros[i];
    for (int i = 0; i < formulas.size(); ++i)
        reporte->Formulas[i] = formulas[i];
    reporte->Destination = Plataforma::ControlReporte::crptToWindow;
    reporte->WindowState = 2;
    reporte->SetAction(1);
    NEEDED1::LimpiarReporte(reporte);
}

ReporteCatalogo::ReporteCatalogo() = default;
ReporteCatalogo::~ReporteCatalogo() = default;

Plataforma::ControlReporte* ReporteCatalogo::Control()
{
    ClsAplicacion* app = NEEDED1::Aplicacion;
    if (app && app != m_aplicacion) {
        m_fuente = std::make_unique<FuenteReporteAplicacion>(*app);
        m_control.SetFuenteDatos(m_fuente.get());
        m_aplicacion = app;
    }
    return &m_control;
}

} // namespace CatalogosPlanificacion
