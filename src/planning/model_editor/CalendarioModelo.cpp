#include "CalendarioModelo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "app/ClsAplicacion.h"
#include "app/Llamada.h"
#include "platform/Mensajes.h"
#include "platform/RelojSistema.h"
#include "platform/fpDateTime.h"
#include "platform/vaSpread.h"
#include "ui/FuncionesVarias.h"
#include "ui/NEEDED1.h"

namespace {
namespace CalendarioModeloInterno {

constexpr int kColumnaFecha = 7;   // a day's date lies this many columns to its right
const QString kFormatoFecha = QStringLiteral("dd/MM/yyyy");

// Sunday 1 .. Saturday 7.
int DiaSemana(const QDate& fecha) { return fecha.dayOfWeek() % 7 + 1; }

QLabel* Etiqueta(const QString& texto, QWidget* padre)
{
    auto* e = new QLabel(texto, padre);
    return e;
}

template <class T>
T* Nombrado(T* control, const char* nombre, int indice = -1)
{
    control->setObjectName(QLatin1String(nombre));
    if (indice >= 0)
        control->setProperty("Index", indice);
    return control;
}

QString Estilo(const QColor& tinta, const QColor& fondo, const QString& extra = QString())
{
    return QStringLiteral("QLabel { color: %1; background: %2; %3 }").arg(tinta.name(), fondo.name(), extra);
}

} // namespace CalendarioModeloInterno
} // namespace

const QStringList CalendarioModelo::NombresMes = {
    QStringLiteral("Enero"),  QStringLiteral("Febrero"), QStringLiteral("Marzo"),      QStringLiteral("Abril"),
    QStringLiteral("Mayo"),   QStringLiteral("Junio"),   QStringLiteral("Julio"),      QStringLiteral("Agosto"),
    QStringLiteral("Septiembre"), QStringLiteral("Octubre"), QStringLiteral("Noviembre"), QStringLiteral("Diciembre")};

// A light theme's button face, too close to white to tell the months apart, is deepened.
QColor CalendarioModelo::CaraBoton()
{
    const QColor cara = QApplication::palette().color(QPalette::Active, QPalette::Button);
    return QColor::fromRgb((cara.lightness() > 225 ? cara.darker(112) : cara).rgb());
}

// The caption text of an active title bar: white on the classic blue title bars.
QColor CalendarioModelo::TextoTitulo() { return QColor(255, 255, 255); }

// ---------------------------------------------------------------- controls

ControlesCalendario ControlesCalendario::Crear(QWidget* v)
{
    ControlesCalendario c;

    c.fraPeriodo = CalendarioModeloInterno::Nombrado(new QGroupBox(QStringLiteral("Período"), v), "fraPeriodo");
    c.txtDesde = CalendarioModeloInterno::Nombrado(new fpDateTime(c.fraPeriodo), "txtDesde");
    c.txtHasta = CalendarioModeloInterno::Nombrado(new fpDateTime(c.fraPeriodo), "txtHasta");
    FuncionesVarias::ConfigurarFecha(c.txtDesde);
    FuncionesVarias::ConfigurarFecha(c.txtHasta);
    c.txtIgual = CalendarioModeloInterno::Nombrado(new QToolButton(c.fraPeriodo), "txtIgual");
    c.txtIgual->setText(QStringLiteral("="));
    c.txtIgual->setToolTip(QStringLiteral("fecha hasta Igual fecha desde "));
    c.txtIgual->setAutoRaise(true);
    c.optVer[0] = CalendarioModeloInterno::Nombrado(new QRadioButton(QStringLiteral("A Partir de Hoy"), c.fraPeriodo), "optVer", 0);
    c.optVer[1] = CalendarioModeloInterno::Nombrado(new QRadioButton(QStringLiteral("El Período de Vigencia"), c.fraPeriodo), "optVer", 1);
    c.optVer[0]->setChecked(true);
    {
        auto* g = new QGridLayout(c.fraPeriodo);
        g->addWidget(CalendarioModeloInterno::Etiqueta(QStringLiteral(" Desde"), c.fraPeriodo), 0, 0);
        g->addWidget(c.txtDesde, 0, 1);
        g->addWidget(c.txtIgual, 0, 2);
        g->addWidget(CalendarioModeloInterno::Etiqueta(QStringLiteral(" Hasta"), c.fraPeriodo), 1, 0);
        g->addWidget(c.txtHasta, 1, 1);
        g->addWidget(CalendarioModeloInterno::Etiqueta(QStringLiteral(" Ver:"), c.fraPeriodo), 2, 0);
        g->addWidget(c.optVer[0], 2, 1, 1, 2);
        g->addWidget(c.optVer[1], 3, 1, 1, 2);
    }

    c.fraSeleccionar = CalendarioModeloInterno::Nombrado(new QGroupBox(QStringLiteral("Seleccionar"), v), "fraSeleccionar");
    c.optPorDiaMes[0] = CalendarioModeloInterno::Nombrado(new QRadioButton(QStringLiteral("Por Días"), c.fraSeleccionar), "optPorDiaMes", 0);
    c.optPorDiaMes[1] = CalendarioModeloInterno::Nombrado(new QRadioButton(QStringLiteral("Por Meses"), c.fraSeleccionar), "optPorDiaMes", 1);
    c.optPorDiaMes[0]->setChecked(true);
    c.cmdTodos = CalendarioModeloInterno::Nombrado(new QPushButton(QStringLiteral("Marcar Todo"), c.fraSeleccionar), "cmdTodos");
    c.cmdTodos->setAutoDefault(false);
    c.chkTodos = CalendarioModeloInterno::Nombrado(new QCheckBox(QStringLiteral("Todo"), c.fraSeleccionar), "chkTodos");
    c.chkTodos->hide();
    const QStringList dias = {QStringLiteral("Domingo"), QStringLiteral("Lunes"),   QStringLiteral("Martes"),
                              QStringLiteral("Miércoles"), QStringLiteral("Jueves"), QStringLiteral("Viernes"),
                              QStringLiteral("Sábado")};
    {
        auto* g = new QGridLayout(c.fraSeleccionar);
        g->addWidget(c.optPorDiaMes[0], 0, 0);
        g->addWidget(c.optPorDiaMes[1], 0, 1);
        g->addWidget(c.cmdTodos, 0, 2);
        g->addWidget(CalendarioModeloInterno::Etiqueta(QStringLiteral("Días"), c.fraSeleccionar), 1, 0);
        g->addWidget(CalendarioModeloInterno::Etiqueta(QStringLiteral("Meses:"), c.fraSeleccionar), 1, 1);
        for (int i = 1; i <= 7; ++i) {
            c.chkDias[i] = CalendarioModeloInterno::Nombrado(new QCheckBox(dias[i - 1], c.fraSeleccionar), "chkDias", i);
            g->addWidget(c.chkDias[i], 1 + i, 0);
        }
        for (int i = 1; i <= 12; ++i) {
            c.chkMeses[i] = CalendarioModeloInterno::Nombrado(new QCheckBox(CalendarioModelo::NombresMes[i - 1], c.fraSeleccionar), "chkMeses", i);
            g->addWidget(c.chkMeses[i], 2 + (i - 1) % 6, 1 + (i - 1) / 6);
        }
        g->setVerticalSpacing(1);
        g->setRowStretch(9, 1);
    }

    c.fraReferencias = CalendarioModeloInterno::Nombrado(new QGroupBox(QStringLiteral("Referencias"), v), "fraReferencias");
    {
        const QColor blanco(255, 255, 255), azulOscuro(0, 0, 192);
        struct Muestra {
            QString estilo, leyenda;
        };
        const Muestra muestras[6] = {
            {CalendarioModeloInterno::Estilo(QColor(0, 0, 0), blanco, QStringLiteral("border: 2px solid rgb(255, 0, 0);")), QStringLiteral("En venta activo")},
            {CalendarioModeloInterno::Estilo(QColor(0, 0, 0), blanco, QStringLiteral("border: 2px solid rgb(0, 0, 0);")), QStringLiteral("En venta inactivo")},
            {CalendarioModeloInterno::Estilo(azulOscuro, blanco), QStringLiteral("Dentro del periodo de  vigencia")},
            {CalendarioModeloInterno::Estilo(QColor(255, 0, 0), blanco), QStringLiteral("Fuera del período de vigencia")},
            {CalendarioModeloInterno::Estilo(azulOscuro, blanco, QStringLiteral("font-weight: bold;")), QStringLiteral("Domingo / Feriado")},
            {CalendarioModeloInterno::Estilo(blanco, QColor(0, 0, 255)), QStringLiteral("Seleccionado")},
        };
        static const char* const nombres[6] = {"fpText1", "fpText2", "fpText3", "fpText4", "fpText5", "fpText6"};
        auto* g = new QGridLayout(c.fraReferencias);
        for (int i = 0; i < 6; ++i) {
            auto* muestra = CalendarioModeloInterno::Nombrado(new QLabel(QString::number(12 + i), c.fraReferencias), nombres[i]);
            muestra->setAlignment(Qt::AlignCenter);
            muestra->setFixedSize(26, 18);
            muestra->setStyleSheet(muestras[i].estilo);
            c.fpTexto[i + 1] = muestra;
            g->addWidget(muestra, i, 0);
            g->addWidget(CalendarioModeloInterno::Etiqueta(muestras[i].leyenda, c.fraReferencias), i, 1);
        }
        g->setVerticalSpacing(2);
    }

    c.grdCalendario = CalendarioModeloInterno::Nombrado(new vaSpread(v), "grdCalendario");
    vaSpread* g = c.grdCalendario;
    g->SetMaxCols(14);
    g->SetMaxRows(0);
    const QStringList cabeceras = {QStringLiteral("Dom"), QStringLiteral("Lun"), QStringLiteral("Mar"), QStringLiteral("Mie"),
                                   QStringLiteral("Jue"), QStringLiteral("Vie"), QStringLiteral("Sab")};
    for (int col = 1; col <= 7; ++col) {
        g->SetText(col, 0, cabeceras[col - 1]);
        g->SetText(col + CalendarioModeloInterno::kColumnaFecha, 0, QStringLiteral("fecha") + cabeceras[col - 1]);
        g->SetColWidth(col, 4.5);
        g->SetColWidth(col + CalendarioModeloInterno::kColumnaFecha, 10);
    }
    g->Celdas(-1, -1, -1, -1).SetLock(true).SetTypeHAlign(AlineacionH::Centro);
    // The row headers name the months: room for the longest.
    g->SetColWidth(0, g->AnchoDePixeles(g->verticalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("Septiembre 0000")) + 12));
    g->SetSelectBlockOptions(OpcionBloque::Bloques);
    g->setMouseTracking(true);
    g->viewport()->setMouseTracking(true);
    g->horizontalHeader()->viewport()->setMouseTracking(true);

    c.lblFecha = CalendarioModeloInterno::Nombrado(new QLabel(v), "lblFecha");
    c.lblFecha->setAutoFillBackground(true);
    c.lblFecha->setFrameShape(QFrame::Panel);
    c.lblFecha->setFrameShadow(QFrame::Sunken);
    c.lblFecha->setAlignment(Qt::AlignCenter);
    c.lblFecha->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    c.lblFecha->setStyleSheet(CalendarioModeloInterno::Estilo(QColor(0, 0, 0), QColor(255, 255, 192)));

    c.fraDescripcionFeriado = CalendarioModeloInterno::Nombrado(new QFrame(v), "fraDescripcionFeriado");
    c.fraDescripcionFeriado->setFrameShape(QFrame::Box);
    c.fraDescripcionFeriado->setFixedSize(FuncionesVarias::TwipsAPixeles(2145, v, Qt::Horizontal),
                                          FuncionesVarias::TwipsAPixeles(450, v, Qt::Vertical));
    c.lblDescripcionFeriado = CalendarioModeloInterno::Nombrado(new QLabel(c.fraDescripcionFeriado), "lblDescripcionFeriado");
    c.lblDescripcionFeriado->setWordWrap(true);
    c.lblDescripcionFeriado->setAutoFillBackground(true);
    {
        QPalette p = c.lblDescripcionFeriado->palette();
        p.setColor(QPalette::Window, QColor(255, 255, 192));
        p.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
        c.lblDescripcionFeriado->setPalette(p);
        auto* capa = new QVBoxLayout(c.fraDescripcionFeriado);
        capa->setContentsMargins(1, 1, 1, 1);
        capa->addWidget(c.lblDescripcionFeriado);
    }
    c.fraDescripcionFeriado->hide();

    c.tmrFeriados = CalendarioModeloInterno::Nombrado(new QTimer(v), "tmrFeriados");
    c.tmrFeriados->setInterval(1000);

    c.mnuPop = CalendarioModeloInterno::Nombrado(new QMenu(v), "mnuPop");
    c.mnuPopMarcarSeleccion = CalendarioModeloInterno::Nombrado(c.mnuPop->addAction(QStringLiteral("Marcar Selección")), "mnuPopMarcarSeleccion");
    c.mnuPopMarcarDiaSemana = CalendarioModeloInterno::Nombrado(c.mnuPop->addAction(QStringLiteral("Marcar Dia de la semana")), "mnuPopMarcarDiaSemana");
    c.mnuPopMarcarSemana = CalendarioModeloInterno::Nombrado(c.mnuPop->addAction(QStringLiteral("Marcar Semana")), "mnuPopMarcarSemana");
    c.mnuPopMarcarMes = CalendarioModeloInterno::Nombrado(c.mnuPop->addAction(QStringLiteral("Marcar Mes")), "mnuPopMarcarMes");
    c.mnuPopMarcarTodo = CalendarioModeloInterno::Nombrado(c.mnuPop->addAction(QStringLiteral("Marcar Todo")), "mnuPopMarcarTodo");
    return c;
}

// ---------------------------------------------------------------- the calendar

CalendarioModelo::CalendarioModelo(const ControlesCalendario& controles, QObject* padre) : QObject(padre), c(controles)
{
    for (int i = 1; i <= 12; ++i)
        ColoresMes[i] = i % 2 ? CaraBoton() : TextoTitulo();

    connect(c.txtDesde, &QLineEdit::textChanged, this, &CalendarioModelo::CambioDesde);
    connect(c.txtHasta, &QLineEdit::textChanged, this, &CalendarioModelo::CambioHasta);
    connect(c.txtIgual, &QToolButton::clicked, this, [this] { c.txtHasta->SetValue(c.txtDesde->Value()); });
    for (int i = 0; i < 2; ++i)
        connect(c.optVer[i], &QRadioButton::toggled, this, [this, i](bool elegida) {
            if (elegida)
                CambiarVistaCalendario(i);
        });
    for (int i = 1; i <= 7; ++i)
        connect(c.chkDias[i], &QCheckBox::toggled, this, [this, i] { ClickDia(i); });
    for (int i = 1; i <= 12; ++i)
        connect(c.chkMeses[i], &QCheckBox::toggled, this, [this, i] { ClickMes(i); });
    connect(c.chkTodos, &QCheckBox::toggled, this, &CalendarioModelo::AplicarTodo);
    connect(c.cmdTodos, &QPushButton::clicked, this, [this] {
        c.chkTodos->setChecked(!c.chkTodos->isChecked());
        Q_EMIT Modificado();
    });

    connect(c.grdCalendario, &vaSpread::MouseMove, this, [this](int, int, int x, int y) { MovimientoPuntero(x, y); });
    connect(c.grdCalendario, &vaSpread::MouseUp, this, [this](int boton, int, int, int) {
        if (boton == 2)
            MostrarMenu();
    });
    connect(c.grdCalendario, &vaSpread::DblClick, this, [this](int, int) { InvertirSeleccion(); });
    c.grdCalendario->installEventFilter(this);
    connect(c.tmrFeriados, &QTimer::timeout, this, [this] {
        c.fraDescripcionFeriado->hide();
        c.tmrFeriados->stop();
    });

    connect(c.mnuPopMarcarSeleccion, &QAction::triggered, this, &CalendarioModelo::InvertirSeleccion);
    connect(c.mnuPopMarcarDiaSemana, &QAction::triggered, this, &CalendarioModelo::AlternarDiaSemana);
    connect(c.mnuPopMarcarSemana, &QAction::triggered, this, &CalendarioModelo::MarcarSemana);
    connect(c.mnuPopMarcarMes, &QAction::triggered, this, &CalendarioModelo::AlternarMes);
    connect(c.mnuPopMarcarTodo, &QAction::triggered, this, [this] {
        c.chkTodos->setChecked(!c.chkTodos->isChecked());
        Q_EMIT Modificado();
    });
}

ClsAplicacion* CalendarioModelo::App() const { return Aplicacion ? Aplicacion : NEEDED1::Aplicacion; }

bool CalendarioModelo::eventFilter(QObject* objeto, QEvent* evento)
{
    // The keyboard's menu key opens the popup on release, as the right button does.
    if (objeto == c.grdCalendario && evento->type() == QEvent::KeyRelease
        && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Menu && !static_cast<QKeyEvent*>(evento)->isAutoRepeat()) {
        MostrarMenu();
        return true;
    }
    return QObject::eventFilter(objeto, evento);
}

void CalendarioModelo::Redibujar()
{
    if (RedibujoHabilitado)
        c.grdCalendario->SetReDraw(true);
}

// ---- cells and their states

QDate CalendarioModelo::FechaDeCelda(int col, int fila) const
{
    if (col < 1 || col > 7 || fila < 1 || fila > c.grdCalendario->MaxRows())
        return {};
    return QDate::fromString(c.grdCalendario->GetText(col + CalendarioModeloInterno::kColumnaFecha, fila), CalendarioModeloInterno::kFormatoFecha);
}

int CalendarioModelo::MesDeCelda(int col, int fila) const
{
    return FechaInicio.addDays(7 * qint64(fila - 1) + (col - DiaSemanaInicio)).month();
}

QColor CalendarioModelo::ColorMes(const QDate& fecha) const
{
    return ColoresMes[1 + std::abs(fecha.month() - FechaInicio.month())];
}

bool CalendarioModelo::TieneDia(int col, int fila) const
{
    return c.grdCalendario->GetText(col, fila).trimmed().toInt() != 0;
}

CalendarioModelo::EstadoDia CalendarioModelo::Estado(int col, int fila) const
{
    if (!TieneDia(col, fila))
        return EstadoDia::SinDia;
    const EstiloCelda e = c.grdCalendario->Efectivo(col, fila);
    if (e.fondo == Azul())
        return EstadoDia::Marcado;
    if (e.tinta == Rojo())
        return EstadoDia::Fuera;
    if (e.tinta == Azul())
        return EstadoDia::Libre;
    return EstadoDia::SinDia;
}

QString CalendarioModelo::DescripcionFeriado(int col, int fila) const
{
    const qsizetype i = qsizetype(fila - 1) * 7 + (col - 1);
    return col >= 1 && col <= 7 && fila >= 1 && i < m_descripciones.size() ? m_descripciones[i] : QString();
}

void CalendarioModelo::PonerDia(int col, int fila, const QDate& fecha, const QColor& fondo)
{
    vaSpread* g = c.grdCalendario;
    g->SetText(col, fila, QString::number(fecha.day()));
    g->SetText(col + CalendarioModeloInterno::kColumnaFecha, fila, fecha.toString(CalendarioModeloInterno::kFormatoFecha));
    g->Celda(col, fila).SetBackColor(fondo).SetForeColor(Azul());
}

void CalendarioModelo::MarcarCelda(int col, int fila)
{
    if (c.grdCalendario->Efectivo(col, fila).tinta == Azul() && TieneDia(col, fila))
        c.grdCalendario->Celda(col, fila).SetBackColor(Azul()).SetForeColor(TextoTitulo());
}

void CalendarioModelo::DesmarcarCelda(int col, int fila)
{
    if (c.grdCalendario->Efectivo(col, fila).tinta == TextoTitulo() && TieneDia(col, fila))
        c.grdCalendario->Celda(col, fila).SetForeColor(Azul()).SetBackColor(ColorMes(FechaDeCelda(col, fila)));
}

void CalendarioModelo::NegritaDomingos()
{
    if (c.grdCalendario->MaxRows() > 0)
        c.grdCalendario->Celdas(1, 1, 1, c.grdCalendario->MaxRows()).SetFontBold(true);
}

void CalendarioModelo::RotularMeses()
{
    vaSpread* g = c.grdCalendario;
    for (int fila = 1; fila <= g->MaxRows(); ++fila) {
        // A month beginning in the week names it; the first week names the first day's month.
        QDate mes;
        for (int col = 1; col <= 7; ++col) {
            const QDate f = FechaDeCelda(col, fila);
            if (f.isValid() && (f.day() == 1 || (fila == 1 && !mes.isValid())))
                mes = f;
        }
        // A blank, not the row's number, beside the other weeks.
        g->SetText(0, fila, mes.isValid() ? NombresMes[mes.month() - 1] + QLatin1Char(' ') + QString::number(mes.year())
                                          : QStringLiteral(" "));
    }
}

// The first day is the active cell, not a selected one: its state stays in sight.
void CalendarioModelo::PrimerDiaActivo()
{
    c.grdCalendario->SetActiveCell(DiaSemanaInicio, 1);
    c.grdCalendario->selectionModel()->clearSelection();
}

void CalendarioModelo::VaciarDescripciones()
{
    m_descripciones = QVector<QString>(7 * qsizetype(c.grdCalendario->MaxRows()));
}

QDate CalendarioModelo::UltimaFechaMostrada() const
{
    vaSpread* g = c.grdCalendario;
    for (int fila = g->MaxRows(); fila >= std::max(1, g->MaxRows() - 1); --fila)
        for (int col = 7; col >= 1; --col)
            if (const QDate f = FechaDeCelda(col, fila); f.isValid())
                return f;
    return {};
}

bool CalendarioModelo::PeriodoVacio() const { return c.txtDesde->Vacio() || c.txtHasta->Vacio(); }

// An empty period field leaves that side open.
bool CalendarioModelo::DentroDelPeriodo(const QDate& fecha) const
{
    return (c.txtDesde->Vacio() || fecha >= c.txtDesde->Fecha()) && (c.txtHasta->Vacio() || fecha <= c.txtHasta->Fecha());
}

// ---- building

void CalendarioModelo::ArmarCalendario(QDate primera, QDate ultima)
{
    vaSpread* g = c.grdCalendario;
    for (int i = 1; i <= 12; ++i)
        ColoresMes[i] = i % 2 ? CaraBoton() : TextoTitulo();
    g->SetReDraw(false);
    g->SetMaxRows(0);
    g->SetMaxRows(1);
    if (primera > ultima)
        ultima = primera.addMonths(6);
    FechaInicio = primera;
    DiaSemanaInicio = CalendarioModeloInterno::DiaSemana(primera);
    const qint64 dias = primera.daysTo(ultima);
    g->SetMaxRows(int((DiaSemanaInicio - 1 + dias) / 7 + 1));
    int indice = 1;
    QDate anterior = primera;
    for (qint64 n = 0; n <= dias; ++n) {
        const QDate dia = primera.addDays(n);
        if (dia.month() != anterior.month())
            indice = indice % 12 + 1;
        anterior = dia;
        const qint64 posicion = DiaSemanaInicio - 1 + n;
        PonerDia(int(posicion % 7) + 1, int(posicion / 7) + 1, dia, ColoresMes[indice]);
    }
    NegritaDomingos();
    RotularMeses();
    PrimerDiaActivo();
    VaciarDescripciones();
}

void CalendarioModelo::ExtenderCalendario(const QDate& nuevaUltima)
{
    vaSpread* g = c.grdCalendario;
    const QDate ultima = UltimaFechaMostrada();
    if (!ultima.isValid() || ultima >= nuevaUltima)
        return;
    g->SetReDraw(false);
    const qint64 desde = FechaInicio.daysTo(ultima) + DiaSemanaInicio;   // position of the first new day, from 0
    const qint64 hasta = FechaInicio.daysTo(nuevaUltima) + DiaSemanaInicio - 1;
    g->SetMaxRows(int(hasta / 7 + 1));
    for (qint64 posicion = desde; posicion <= hasta; ++posicion) {
        const QDate dia = FechaInicio.addDays(posicion - (DiaSemanaInicio - 1));
        PonerDia(int(posicion % 7) + 1, int(posicion / 7) + 1, dia, ColorMes(dia));
    }
    NegritaDomingos();
    RotularMeses();
    PrimerDiaActivo();
    VaciarDescripciones();
    CargarFeriados();
}

void CalendarioModelo::ConfigurarGrillaCalendario()
{
    for (int col = 1; col <= 7; ++col)
        c.grdCalendario->SetColHidden(col + CalendarioModeloInterno::kColumnaFecha, true);
}

void CalendarioModelo::TerminarDiseno()
{
    ConfigurarGrillaCalendario();
    RedibujoHabilitado = true;
    c.grdCalendario->SetReDraw(true);
    Cargando = false;
    MarcasHabilitadas = true;
}

// ---- loading

void CalendarioModelo::PonerMascaras(const QString& dias, const QString& meses)
{
    for (int i = 1; i <= 7; ++i)
        c.chkDias[i]->setChecked(dias.mid(i - 1, 1) == QLatin1String("1"));
    for (int i = 1; i <= 12; ++i)
        c.chkMeses[i]->setChecked(meses.mid(i - 1, 1) == QLatin1String("1"));
    c.optPorDiaMes[1]->setChecked(true);
    for (int i = 1; i <= 12; ++i)
        if (!c.chkMeses[i]->isChecked()) {
            c.optPorDiaMes[0]->setChecked(true);
            break;
        }
}

void CalendarioModelo::CargarMesesUnicos(bool siguiente)
{
    ClsAplicacion* app = App();
    if (siguiente) {
        if (!app->HayMasResultados())
            return;
        if (!app->ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
            Plataforma::MostrarMensaje(QStringLiteral(" No se encontro la distribución de días de este modelo"));
            return;
        }
    } else if (app->cantidad() == 0) {
        return;
    }
    m_mesesGuardados.clear();
    for (int mes = 1; mes <= 12; ++mes)
        m_mesesGuardados << app->Campo(mes);
    PonerMascaras(app->Campo(QStringLiteral("Dias")), app->Campo(QStringLiteral("Meses")));
    // The same string marks its month in every year shown.
    vaSpread* g = c.grdCalendario;
    for (int fila = 1; fila <= g->MaxRows(); ++fila)
        for (int col = 1; col <= 7; ++col) {
            const QDate fecha = FechaDeCelda(col, fila);
            if (!fecha.isValid())
                continue;
            const QColor mes = ColorMes(fecha);
            if (!DentroDelPeriodo(fecha)) {
                g->Celda(col, fila).SetBackColor(mes);
                continue;
            }
            if (m_mesesGuardados.value(fecha.month() - 1).mid(fecha.day() - 1, 1) == QLatin1String("1"))
                g->Celda(col, fila).SetBackColor(Azul()).SetForeColor(TextoTitulo());
            else
                g->Celda(col, fila).SetBackColor(mes).SetForeColor(Azul());
        }
    NegritaDomingos();
    MostrarFeriados(true);
    MostrarServiciosModelo();
}

void CalendarioModelo::CargarCalendarioModelo(bool siguiente)
{
    if (MesesUnicos) {
        CargarMesesUnicos(siguiente);
        return;
    }
    ClsAplicacion* app = App();
    const QString sinDistribucion = QStringLiteral("No se encontro la distribución de días de este modelo");
    if (siguiente) {
        if (!app->HayMasResultados())
            return;
        if (!app->ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
            Plataforma::MostrarMensaje(sinDistribucion);
            return;
        }
    } else if (app->cantidad() == 0) {
        return;
    }
    PonerMascaras(app->Campo(QStringLiteral("Dias")), app->Campo(QStringLiteral("Meses")));

    if (!app->HayMasResultados())
        return;
    if (!app->ConsultarSQLMR(false, Sentencia::Pendiente(), false)) {
        Plataforma::MostrarMensaje(QLatin1Char(' ') + sinDistribucion);
        return;
    }
    // Each date takes the row of its own year.
    m_aniosGuardados.clear();
    app->MoveFirst();
    for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext()) {
        QStringList cadenas;
        for (int mes = 1; mes <= 12; ++mes)
            cadenas << app->Campo(mes + 1);
        m_aniosGuardados.insert(app->Campo(1).trimmed().toInt(), cadenas);
    }
    vaSpread* g = c.grdCalendario;
    for (int fila = 1; fila <= g->MaxRows(); ++fila)
        for (int col = 1; col <= 7; ++col) {
            const QDate fecha = FechaDeCelda(col, fila);
            if (!fecha.isValid())
                continue;
            const QColor mes = ColorMes(fecha);
            if (!DentroDelPeriodo(fecha)) {
                g->Celda(col, fila).SetBackColor(mes);
                continue;
            }
            const QString cadena = m_aniosGuardados.value(fecha.year()).value(fecha.month() - 1);
            if (cadena.mid(fecha.day() - 1, 1) == QLatin1String("1"))
                g->Celda(col, fila).SetBackColor(Azul()).SetForeColor(TextoTitulo());
            else
                g->Celda(col, fila).SetBackColor(mes).SetForeColor(Azul());
        }
    NegritaDomingos();
    if (TipoOperacion == 1) {
        MostrarFeriados(true);
        MostrarServiciosModelo();
    }
}

void CalendarioModelo::CargarFeriados()
{
    const QDate desde = c.txtDesde->Vacio() ? FechaInicio : c.txtDesde->Fecha();
    const QDate hasta = c.txtHasta->Vacio() ? UltimaFechaMostrada() : c.txtHasta->Fecha();
    if (App()->ConsultarSQL(Llamada(QStringLiteral("Feriados_x_Rango")).Fecha(desde).Fecha(hasta)))
        MostrarFeriados(false);
}

void CalendarioModelo::MostrarFeriados(bool siguiente)
{
    ClsAplicacion* app = App();
    if (siguiente && (!app->HayMasResultados() || !app->ConsultarSQLMR(false, Sentencia::Pendiente(), false)))
        return;
    RecorrerFechasLeidas([this, app](int col, int fila) {
        c.grdCalendario->Celda(col, fila).SetFontBold(true).SetFontItalic(true);
        if (MesesUnicos)
            return;   // its holidays come without description
        const qsizetype k = qsizetype(fila - 1) * 7 + (col - 1);
        if (k < m_descripciones.size())
            m_descripciones[k] = app->Campo(QStringLiteral("Descripcion")).trimmed();
    });
}

void CalendarioModelo::MostrarServiciosModelo()
{
    ClsAplicacion* app = App();
    if (!app->HayMasResultados() || !app->ConsultarSQLMR(false, Sentencia::Pendiente(), false))
        return;
    RecorrerFechasLeidas([this, app](int col, int fila) {
        const bool activo = app->Campo(QStringLiteral("Anulado")).trimmed() == QLatin1String("0");
        c.grdCalendario->Celda(col, fila).SetCellBorder(LadoBorde::Contorno, activo ? Rojo() : QColor(0, 0, 0),
                                                        EstiloBorde::Solido);
    });
}

void CalendarioModelo::RecorrerFechasLeidas(const std::function<void(int col, int fila)>& marcar)
{
    ClsAplicacion* app = App();
    c.grdCalendario->SetBlockMode(false);
    app->MoveFirst();
    for (int i = 1; i <= app->cantidad(); ++i, app->MoveNext()) {
        int fila = 0, col = 0;
        const QDate fecha =
            QDate::fromString(app->Campo(QStringLiteral("Fecha")), CalendarioModeloInterno::kFormatoFecha);
        if (BuscarCeldaFecha(fecha, fila, col, true))
            marcar(col, fila);
    }
}

bool CalendarioModelo::BuscarCeldaFecha(const QDate& fecha, int& fila, int& col, bool) const
{
    fila = col = 0;
    if (!fecha.isValid() || !DentroDelPeriodo(fecha) || !FechaInicio.isValid())
        return false;
    const qint64 posicion = FechaInicio.daysTo(fecha) + DiaSemanaInicio - 1;
    if (posicion < 0)
        return false;
    const int f = int(posicion / 7) + 1, k = int(posicion % 7) + 1;
    if (FechaDeCelda(k, f) != fecha)
        return false;
    fila = f;
    col = k;
    return true;
}

void CalendarioModelo::PintarVigencia()
{
    vaSpread* g = c.grdCalendario;
    const bool vacio = PeriodoVacio();
    for (int fila = 1; fila <= g->MaxRows(); ++fila)
        for (int col = 1; col <= 7; ++col) {
            const EstadoDia estado = Estado(col, fila);
            if (estado == EstadoDia::SinDia)
                continue;
            if (vacio) {
                if (estado == EstadoDia::Fuera)
                    g->Celda(col, fila).SetForeColor(Azul());
                continue;
            }
            const QDate fecha = FechaDeCelda(col, fila);
            if (DentroDelPeriodo(fecha)) {
                if (estado == EstadoDia::Fuera)
                    g->Celda(col, fila).SetForeColor(Azul());
            } else if (estado == EstadoDia::Marcado) {
                g->Celda(col, fila).SetForeColor(Rojo()).SetBackColor(ColorMes(fecha));
            } else if (estado == EstadoDia::Libre) {
                g->Celda(col, fila).SetForeColor(Rojo());
            }
        }
    Redibujar();
}

void CalendarioModelo::CambiarVistaCalendario(int indice)
{
    if (TipoOperacion != 1)
        return;
    if (Plataforma::MsgBox(QStringLiteral("Atención: Se perderan las modificaciones que haya realizado sobre el calendario\n¿ Continua ?"),
                           vb::vbYesNo | vb::vbQuestion) != vb::vbYes)
        return;
    const QDate hoy = RelojSistema::Hoy();
    FechaInicio = c.optVer[0]->isChecked() ? hoy : c.txtDesde->Fecha();
    c.grdCalendario->SetReDraw(false);
    // The oldest calendar shows up to the period's end, or a year from today.
    const QDate ultima = MesesUnicos ? (indice == 1 ? c.txtHasta->Fecha() : hoy.addDays(365))
                                     : (indice == 1 ? c.txtHasta->Fecha().addDays(1) : hoy.addDays(366));
    ArmarCalendario(FechaInicio, ultima);
    ClsAplicacion* app = App();
    if (app->ConsultarSQLMR(false, Llamada(ConsultaCalendario).Texto(Empresa).Texto(Codigo), false)) {
        if (MesesUnicos) {
            // Its period comes with the calendar and replaces the fields'.
            const bool cargando = Cargando;
            Cargando = true;
            c.txtDesde->SetValue(app->Campo(QStringLiteral("VigenciaDesde")).trimmed());
            c.txtHasta->SetValue(app->Campo(QStringLiteral("VigenciaHasta")).trimmed());
            m_desdeVisto = c.txtDesde->Value();
            m_hastaVisto = c.txtHasta->Value();
            Cargando = cargando;
        }
        CargarCalendarioModelo(false);
        PintarVigencia();
    }
    while (app->HayMasResultados()) {
    }
    Redibujar();
}

// ---- period fields and pointer

void CalendarioModelo::CambioDesde()
{
    if (!ValorNuevo(c.txtDesde->Value(), m_desdeVisto))
        return;
    PintarVigencia();
    ReaplicarDias();
    ReaplicarMeses();
}

void CalendarioModelo::CambioHasta()
{
    if (!ValorNuevo(c.txtHasta->Value(), m_hastaVisto))
        return;
    if (!c.txtHasta->Vacio() && !MesesUnicos)
        ExtenderCalendario(c.txtHasta->Fecha());
    PintarVigencia();
    ReaplicarDias();
    ReaplicarMeses();
}

bool CalendarioModelo::ValorNuevo(const QString& valor, QString& visto) const
{
    // Only a new value acts: the field rewrites its text on focus changes.
    const bool igual = valor == visto;
    visto = valor;
    return !Cargando && !igual;
}

bool CalendarioModelo::CeldaBajoPuntero(int& col, int& fila) const
{
    return c.grdCalendario->GetCellFromScreenCoord(&col, &fila, QPoint(PunteroX, PunteroY)) && col >= 1 && col <= 7
        && fila >= 1 && fila <= c.grdCalendario->MaxRows();
}

void CalendarioModelo::MovimientoPuntero(int x, int y)
{
    vaSpread* g = c.grdCalendario;
    int col = -1, fila = -1;
    g->GetCellFromScreenCoord(&col, &fila, QPoint(x, y));
    if (col < 1 || fila < 0) {
        c.lblFecha->clear();
    } else {
        const QString texto = g->GetText(col <= 7 ? col + CalendarioModeloInterno::kColumnaFecha : col, fila);
        if (fila == 0) {
            c.lblFecha->setText(texto);
        } else if (!texto.trimmed().isEmpty()) {
            const QDate f = QDate::fromString(texto.trimmed(), CalendarioModeloInterno::kFormatoFecha);
            if (f.isValid())
                c.lblFecha->setText(QStringLiteral("%1 de %2 de %3").arg(f.day()).arg(NombresMes[f.month() - 1]).arg(f.year()));
        }
    }

    const QString descripcion = col >= 1 && col <= 7 && fila >= 1 ? DescripcionFeriado(col, fila) : QString();
    if (!descripcion.trimmed().isEmpty()) {
        QWidget* ventana = c.fraDescripcionFeriado->parentWidget();
        const QPoint origen = ventana->mapFromGlobal(g->mapToGlobal(QPoint(0, 0)));
        const int corrimiento = FuncionesVarias::TwipsAPixeles(220, ventana, Qt::Horizontal) * (col <= 3 ? 1 : col);
        c.fraDescripcionFeriado->move(origen.x() + x - corrimiento,
                                      origen.y() + y + FuncionesVarias::TwipsAPixeles(360, ventana, Qt::Vertical));
        c.lblDescripcionFeriado->setText(descripcion);
        c.fraDescripcionFeriado->show();
        c.fraDescripcionFeriado->raise();
        c.tmrFeriados->start();
    } else {
        c.fraDescripcionFeriado->hide();
        c.tmrFeriados->stop();
    }
    PunteroX = x;
    PunteroY = y;
}

// ---- marking

void CalendarioModelo::MarcarDiaSemana(int col, bool marcar)
{
    if (Cargando || col < 1 || col > 7)
        return;
    c.grdCalendario->SetReDraw(false);
    for (int fila = 1; fila <= c.grdCalendario->MaxRows(); ++fila)
        marcar ? MarcarCelda(col, fila) : DesmarcarCelda(col, fila);
    Redibujar();
}

void CalendarioModelo::MarcarMes(int mes, bool marcar)
{
    if (Cargando)
        return;
    c.grdCalendario->SetReDraw(false);
    for (int fila = 1; fila <= c.grdCalendario->MaxRows(); ++fila)
        for (int col = 1; col <= 7; ++col)
            if (const QDate f = FechaDeCelda(col, fila); f.isValid() && f.month() == mes)
                marcar ? MarcarCelda(col, fila) : DesmarcarCelda(col, fila);
    Redibujar();
}

void CalendarioModelo::ReaplicarDias()
{
    for (int i = 1; i <= 7; ++i)
        if (c.chkDias[i]->isChecked())
            MarcarDiaSemana(i, true);
}

void CalendarioModelo::ReaplicarMeses()
{
    for (int i = 1; i <= 12; ++i)
        if (c.chkMeses[i]->isChecked())
            MarcarMes(i, true);
}

void CalendarioModelo::ClickCasilla(bool marcada, const std::function<void(bool)>& marcar,
                                    void (CalendarioModelo::*reaplicarOtras)())
{
    if (!MarcasHabilitadas)
        return;
    c.grdCalendario->SetReDraw(false);
    marcar(marcada);
    if (!marcada)
        (this->*reaplicarOtras)();
    Redibujar();
}

void CalendarioModelo::ClickDia(int i)
{
    ClickCasilla(c.chkDias[i]->isChecked(), [this, i](bool marcar) { MarcarDiaSemana(i, marcar); },
                 &CalendarioModelo::ReaplicarMeses);
}

void CalendarioModelo::ClickMes(int i)
{
    ClickCasilla(c.chkMeses[i]->isChecked(), [this, i](bool marcar) { MarcarMes(i, marcar); },
                 &CalendarioModelo::ReaplicarDias);
}

void CalendarioModelo::MarcarTodosLosDias(bool marcar)
{
    for (int fila = 1; fila <= c.grdCalendario->MaxRows(); ++fila)
        for (int col = 1; col <= 7; ++col)
            marcar ? MarcarCelda(col, fila) : DesmarcarCelda(col, fila);
    Redibujar();
}

void CalendarioModelo::AplicarTodo()
{
    if (IgnorarClickTodo)
        return;
    RedibujoHabilitado = false;
    MarcasHabilitadas = false;
    c.grdCalendario->SetReDraw(false);
    if (c.chkTodos->isChecked()) {
        if (c.optPorDiaMes[0]->isChecked())
            for (int i = 1; i <= 7; ++i)
                c.chkDias[i]->setChecked(true);
        else if (c.optPorDiaMes[1]->isChecked())
            for (int i = 1; i <= 12; ++i)
                c.chkMeses[i]->setChecked(true);
        MarcarTodosLosDias(true);
        c.cmdTodos->setText(QStringLiteral("Desmarcar Todo"));
    } else {
        for (int i = 1; i <= 7; ++i)
            c.chkDias[i]->setChecked(false);
        for (int i = 1; i <= 12; ++i)
            c.chkMeses[i]->setChecked(false);
        MarcarTodosLosDias(false);
        c.cmdTodos->setText(QStringLiteral("Marcar Todo"));
    }
    RedibujoHabilitado = true;
    c.grdCalendario->SetReDraw(true);
    MarcasHabilitadas = true;
}

void CalendarioModelo::ActualizarEstadoTodo()
{
    bool libre = false;
    for (int fila = 1; fila <= c.grdCalendario->MaxRows() && !libre; ++fila)
        for (int col = 1; col <= 7 && !libre; ++col)
            libre = TieneDia(col, fila) && c.grdCalendario->Efectivo(col, fila).tinta == Azul();
    c.chkTodos->setChecked(!libre);
    c.cmdTodos->setText(libre ? QStringLiteral("Marcar Todo") : QStringLiteral("Desmarcar Todo"));
}

void CalendarioModelo::CalcularEstadoTodo()
{
    if (PeriodoVacio()) {
        c.chkTodos->setChecked(true);
        return;
    }
    bool todos = true;
    for (int fila = 1; fila <= c.grdCalendario->MaxRows() && todos; ++fila)
        for (int col = 1; col <= 7 && todos; ++col) {
            const QDate fecha = FechaDeCelda(col, fila);
            if (!fecha.isValid() || !TieneDia(col, fila) || !DentroDelPeriodo(fecha))
                continue;
            const EstiloCelda e = c.grdCalendario->Efectivo(col, fila);
            todos = e.tinta == TextoTitulo() || e.fondo == Azul();
        }
    c.chkTodos->setChecked(todos);
}

QList<QRect> CalendarioModelo::Bloques() const
{
    QList<QRect> bloques;
    const QItemSelection seleccion = c.grdCalendario->selectionModel()->selection();
    for (const QItemSelectionRange& r : seleccion)
        bloques << QRect(QPoint(r.left() + 1, r.top() + 1), QPoint(r.right() + 1, r.bottom() + 1));
    if (bloques.size() < 2) {
        const vaSpread* g = c.grdCalendario;
        bloques = {QRect(QPoint(g->SelBlockCol(), g->SelBlockRow()), QPoint(g->SelBlockCol2(), g->SelBlockRow2()))};
    }
    return bloques;
}

void CalendarioModelo::InvertirSeleccion()
{
    vaSpread* g = c.grdCalendario;
    g->SetReDraw(false);
    g->SetBlockMode(true);
    // A cell in two blocks is inverted once.
    QSet<std::pair<int, int>> vistas;
    for (const QRect& b : Bloques())
        for (int fila = std::max(1, b.top()); fila <= std::min(g->MaxRows(), b.bottom()); ++fila)
            for (int col = std::max(1, b.left()); col <= std::min(7, b.right()); ++col) {
                if (vistas.contains({col, fila}))
                    continue;
                vistas.insert({col, fila});
                const QColor tinta = g->Efectivo(col, fila).tinta;
                if (tinta == Azul())
                    MarcarCelda(col, fila);
                else if (tinta == TextoTitulo())
                    DesmarcarCelda(col, fila);
            }
    g->SetBlockMode(false);
    IgnorarClickTodo = true;
    ActualizarEstadoTodo();
    IgnorarClickTodo = false;
    g->SetReDraw(true);
    Q_EMIT Modificado();
}

void CalendarioModelo::MarcarSemana()
{
    int col = 0, fila = 0;
    if (!CeldaBajoPuntero(col, fila))
        return;
    vaSpread* g = c.grdCalendario;
    g->SetReDraw(false);
    const bool hayLibre = Contar(1, fila, 7, fila).libres;
    for (int k = 1; k <= 7; ++k)
        hayLibre ? MarcarCelda(k, fila) : DesmarcarCelda(k, fila);
    ReaplicarMeses();
    ReaplicarDias();
    IgnorarClickTodo = true;
    c.chkTodos->setChecked(false);
    IgnorarClickTodo = false;
    Redibujar();
    Q_EMIT Modificado();
}

void CalendarioModelo::AlternarDiaSemana()
{
    int col = 0, fila = 0;
    if (!CeldaBajoPuntero(col, fila))
        return;
    c.chkDias[col]->setChecked(!c.chkDias[col]->isChecked());
    Q_EMIT Modificado();
}

void CalendarioModelo::AlternarMes()
{
    int col = 0, fila = 0;
    if (!CeldaBajoPuntero(col, fila))
        return;
    QCheckBox* caja = c.chkMeses[MesDeCelda(col, fila)];
    caja->setChecked(!caja->isChecked());
    Q_EMIT Modificado();
}

CalendarioModelo::Cuenta CalendarioModelo::Contar(int col1, int fila1, int col2, int fila2) const
{
    Cuenta cuenta;
    const vaSpread* g = c.grdCalendario;
    for (int fila = std::max(1, fila1); fila <= std::min(g->MaxRows(), fila2); ++fila)
        for (int col = std::max(1, col1); col <= std::min(7, col2); ++col) {
            const EstiloCelda e = g->Efectivo(col, fila);
            cuenta.marcados |= e.tinta == TextoTitulo() && e.fondo != TextoTitulo();
            cuenta.libres |= e.tinta == Azul();
        }
    return cuenta;
}

void CalendarioModelo::PrepararMenuCalendario()
{
    // Selection: over the blocks the command inverts.
    Cuenta seleccion;
    for (const QRect& b : Bloques()) {
        const Cuenta k = Contar(b.left(), b.top(), b.right(), b.bottom());
        seleccion.marcados |= k.marcados;
        seleccion.libres |= k.libres;
    }
    c.mnuPopMarcarSeleccion->setEnabled(seleccion.marcados || seleccion.libres);
    if (seleccion.marcados && seleccion.libres)
        c.mnuPopMarcarSeleccion->setText(QStringLiteral("Invertir Selección"));
    else if (seleccion.marcados)
        c.mnuPopMarcarSeleccion->setText(QStringLiteral("Desmarcar Selección"));
    else if (seleccion.libres)
        c.mnuPopMarcarSeleccion->setText(QStringLiteral("Marcar Selección"));

    int col = -1, fila = -1;
    c.grdCalendario->GetCellFromScreenCoord(&col, &fila, QPoint(PunteroX, PunteroY));
    const bool sobreDia = col >= 1 && col <= 7 && fila >= 1 && fila <= c.grdCalendario->MaxRows();

    // Week: the row under the pointer, from its first day shown to its last.
    const Cuenta semana = sobreDia ? Contar(1, fila, 7, fila) : Cuenta{};
    c.mnuPopMarcarSemana->setEnabled(semana.marcados || semana.libres);
    if (semana.marcados || semana.libres) {
        QDate primera, ultima;
        for (int k = 1; k <= 7; ++k)
            if (const QDate f = FechaDeCelda(k, fila); f.isValid()) {
                if (!primera.isValid())
                    primera = f;
                ultima = f;
            }
        c.mnuPopMarcarSemana->setText(
            QStringLiteral("%1 del %2 de %3 al %4 de %5")
                .arg(semana.libres ? QStringLiteral("Marcar Semana") : QStringLiteral("Desmarcar Semana"))
                .arg(primera.day())
                .arg(NombresMes[primera.month() - 1])
                .arg(ultima.day())
                .arg(NombresMes[ultima.month() - 1]));
    }
    if (!sobreDia)
        return;

    const Cuenta dia = Contar(col, 1, col, c.grdCalendario->MaxRows());
    const QString nombreDia = c.chkDias[col]->text();
    c.mnuPopMarcarDiaSemana->setEnabled(dia.marcados || dia.libres);
    if (dia.marcados && !dia.libres && c.chkDias[col]->isChecked())
        c.mnuPopMarcarDiaSemana->setText(QStringLiteral("Desmarcar ") + nombreDia);
    else if (dia.marcados || dia.libres)
        c.mnuPopMarcarDiaSemana->setText(QStringLiteral("Marcar ") + nombreDia);

    const int mes = MesDeCelda(col, fila);
    c.mnuPopMarcarMes->setText((c.chkMeses[mes]->isChecked() ? QStringLiteral("Desmarcar ") : QStringLiteral("Marcar "))
                               + NombresMes[mes - 1]);
    c.mnuPopMarcarMes->setEnabled(true);

    c.mnuPopMarcarTodo->setText(c.chkTodos->isChecked() ? QStringLiteral("Desmarcar Todo") : QStringLiteral("Marcar Todo"));
}

void CalendarioModelo::MostrarMenu()
{
    PrepararMenuCalendario();
    c.mnuPop->popup(QCursor::pos());
}

// ---- reading back

QString CalendarioModelo::MascaraDias() const
{
    QString mascara;
    for (int i = 1; i <= 7; ++i)
        mascara += c.chkDias[i]->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return mascara;
}

QString CalendarioModelo::MascaraMeses() const
{
    QString mascara;
    for (int i = 1; i <= 12; ++i)
        mascara += c.chkMeses[i]->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return mascara;
}

QList<CalendarioModelo::Anio> CalendarioModelo::AniosParaGrabar() const
{
    QList<Anio> anios;
    if (PeriodoVacio())
        return anios;
    const QDate desde = c.txtDesde->Fecha(), hasta = c.txtHasta->Fecha();
    const QDate ultimaMostrada = UltimaFechaMostrada();
    const QString ceros(31, QLatin1Char('0'));
    for (int a = desde.year(); a <= hasta.year(); ++a)
        anios.append({a, QStringList(12, ceros)});
    const auto poner = [&](const QDate& f) {
        anios[f.year() - desde.year()].meses[f.month() - 1][f.day() - 1] = QLatin1Char('1');
    };
    // The period's days the grid does not show keep their stored marks.
    const auto oculto = [&](const QDate& f) { return f < FechaInicio || !ultimaMostrada.isValid() || f > ultimaMostrada; };
    for (auto it = m_aniosGuardados.cbegin(); it != m_aniosGuardados.cend(); ++it)
        for (int mes = 1; mes <= 12; ++mes) {
            const QString& cadena = it.value().value(mes - 1);
            for (int d = 1; d <= std::min<int>(31, int(cadena.size())); ++d) {
                const QDate f(it.key(), mes, d);
                if (cadena[d - 1] == QLatin1Char('1') && f.isValid() && f >= desde && f <= hasta && oculto(f))
                    poner(f);
            }
        }
    const vaSpread* g = c.grdCalendario;
    for (int fila = 1; fila <= g->MaxRows(); ++fila)
        for (int col = 1; col <= 7; ++col) {
            if (!TieneDia(col, fila) || g->Efectivo(col, fila).fondo != Azul())
                continue;
            const QDate f = FechaDeCelda(col, fila);
            if (f.isValid() && f >= desde && f <= hasta)
                poner(f);
        }
    return anios;
}

QStringList CalendarioModelo::MesesParaGrabar() const
{
    const QString ceros(31, QLatin1Char('0'));
    QStringList meses(12, ceros);
    for (int m = 0; m < 12; ++m) {
        const QString guardada = m_mesesGuardados.value(m);
        for (int d = 0; d < std::min<int>(31, int(guardada.size())); ++d)
            if (guardada[d] == QLatin1Char('1'))
                meses[m][d] = QLatin1Char('1');
    }
    if (PeriodoVacio())
        return meses;
    const vaSpread* g = c.grdCalendario;
    const auto recorrer = [&](const std::function<void(const QDate&, bool)>& hacer) {
        for (int fila = 1; fila <= g->MaxRows(); ++fila)
            for (int col = 1; col <= 7; ++col) {
                if (!TieneDia(col, fila))
                    continue;
                const QDate f = FechaDeCelda(col, fila);
                if (f.isValid() && DentroDelPeriodo(f))
                    hacer(f, g->Efectivo(col, fila).fondo == Azul());
            }
    };
    // A day shown drops the stored mark; then any year's mark sets it again.
    recorrer([&](const QDate& f, bool) { meses[f.month() - 1][f.day() - 1] = QLatin1Char('0'); });
    recorrer([&](const QDate& f, bool marcado) {
        if (marcado)
            meses[f.month() - 1][f.day() - 1] = QLatin1Char('1');
    });
    return meses;
}

bool CalendarioModelo::HayDiaMarcado() const
{
    if (MesesUnicos)
        return MesesParaGrabar().join(QString()).contains(QLatin1Char('1'));
    const vaSpread* g = c.grdCalendario;
    for (int fila = 1; fila <= g->MaxRows(); ++fila)
        for (int col = 1; col <= 7; ++col)
            if (g->Efectivo(col, fila).fondo == Azul())
                return true;
    for (const Anio& a : AniosParaGrabar())
        for (const QString& mes : a.meses)
            if (mes.contains(QLatin1Char('1')))
                return true;
    return false;
}

#include "moc_CalendarioModelo.cpp"
