#include "SSMonth.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "RelojSistema.h"

namespace {
namespace SSMonthInterno {

constexpr int kCeldas = 42;   // six weeks

} // namespace SSMonthInterno
} // namespace

SSMonth::SSMonth(QWidget* padre) : QFrame(padre)
{
    setFrameShape(QFrame::StyledPanel);
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(4, 4, 4, 4);
    capa->setSpacing(2);
    auto* barra = new QHBoxLayout;
    m_anterior = new QToolButton(this);
    m_anterior->setObjectName(QStringLiteral("cmdMesAnterior"));
    m_anterior->setArrowType(Qt::LeftArrow);
    m_siguiente = new QToolButton(this);
    m_siguiente->setObjectName(QStringLiteral("cmdMesSiguiente"));
    m_siguiente->setArrowType(Qt::RightArrow);
    m_titulo = new QLabel(this);
    m_titulo->setObjectName(QStringLiteral("lblMes"));
    m_titulo->setAlignment(Qt::AlignCenter);
    QFont negrita = m_titulo->font();
    negrita.setBold(true);
    m_titulo->setFont(negrita);
    barra->addWidget(m_anterior);
    barra->addWidget(m_titulo, 1);
    barra->addWidget(m_siguiente);
    capa->addLayout(barra);

    auto* grilla = new QGridLayout;
    grilla->setSpacing(1);
    for (int columna = 0; columna < 7; ++columna) {
        auto* nombre = new QLabel(this);
        nombre->setAlignment(Qt::AlignCenter);
        grilla->addWidget(nombre, 0, columna);
        m_nombresDias << nombre;
    }
    for (int i = 0; i < SSMonthInterno::kCeldas; ++i) {
        auto* boton = new QToolButton(this);
        boton->setAutoRaise(true);
        boton->setMinimumSize(30, 30);
        boton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        boton->setFocusPolicy(Qt::NoFocus);
        grilla->addWidget(boton, 1 + i / 7, i % 7);
        connect(boton, &QToolButton::clicked, this, [this, boton] {
            const QDate fecha = boton->property("fecha").toDate();
            if (!fecha.isValid())
                return;
            m_seleccion = {fecha};
            Pintar();
            Q_EMIT DiaElegido(fecha);
        });
        m_botones << boton;
    }
    capa->addLayout(grilla, 1);
    connect(m_anterior, &QToolButton::clicked, this, [this] { MostrarMes(m_mes.addMonths(-1)); });
    connect(m_siguiente, &QToolButton::clicked, this, [this] { MostrarMes(m_mes.addMonths(1)); });
    SetNombres({QStringLiteral("Dom"), QStringLiteral("Lun"), QStringLiteral("Mar"), QStringLiteral("Mié"),
                QStringLiteral("Jue"), QStringLiteral("Vie"), QStringLiteral("Sáb")},
               {QStringLiteral("Enero"), QStringLiteral("Febrero"), QStringLiteral("Marzo"), QStringLiteral("Abril"),
                QStringLiteral("Mayo"), QStringLiteral("Junio"), QStringLiteral("Julio"), QStringLiteral("Agosto"),
                QStringLiteral("Setiembre"), QStringLiteral("Octubre"), QStringLiteral("Noviembre"),
                QStringLiteral("Diciembre")});
    MostrarMes(RelojSistema::Hoy());
}

void SSMonth::SetNombres(const QStringList& dias, const QStringList& meses)
{
    for (int i = 0; i < m_nombresDias.size(); ++i)
        m_nombresDias[i]->setText(dias.value(i));
    m_meses = meses;
    Pintar();
}

void SSMonth::SetMinDate(const QDate& fecha)
{
    m_minimo = fecha;
    if (m_minimo.isValid() && m_mes < QDate(m_minimo.year(), m_minimo.month(), 1))
        MostrarMes(m_minimo);
    else
        Pintar();
}

void SSMonth::MostrarMes(const QDate& fecha)
{
    if (!fecha.isValid())
        return;
    QDate mes(fecha.year(), fecha.month(), 1);
    if (m_minimo.isValid() && mes < QDate(m_minimo.year(), m_minimo.month(), 1))
        mes = QDate(m_minimo.year(), m_minimo.month(), 1);
    m_mes = mes;
    Pintar();
}

void SSMonth::AgregarEstilo(const QString& nombre, const QColor& fondo)
{
    m_estilos.insert(nombre, fondo);
    Pintar();
}

void SSMonth::SetEstiloDia(const QDate& fecha, const QString& estilo)
{
    if (!fecha.isValid())
        return;
    m_dias[fecha].estilo = estilo;
    Pintar();
}

void SSMonth::SetCaptionDia(const QDate& fecha, const QString& caption)
{
    if (!fecha.isValid())
        return;
    m_dias[fecha].caption = caption;
    Pintar();
}

void SSMonth::SetTipDia(const QDate& fecha, const QString& tip)
{
    if (!fecha.isValid())
        return;
    m_dias[fecha].tip = tip;
    Pintar();
}

QColor SSMonth::ColorDia(const QDate& fecha) const
{
    return m_estilos.value(m_dias.value(fecha).estilo);
}

void SSMonth::LimpiarDias()
{
    m_dias.clear();
    Pintar();
}

void SSMonth::LimpiarSeleccion()
{
    m_seleccion.clear();
    Pintar();
}

void SSMonth::Pintar()
{
    if (!m_mes.isValid())
        return;
    m_titulo->setText(m_meses.value(m_mes.month() - 1) + QLatin1Char(' ') + QString::number(m_mes.year()));
    m_anterior->setEnabled(!m_minimo.isValid() || m_mes > QDate(m_minimo.year(), m_minimo.month(), 1));
    const QDate primero = m_mes.addDays(-(m_mes.dayOfWeek() % 7));
    for (int i = 0; i < m_botones.size(); ++i)
        PintarDia(m_botones[i], primero.addDays(i));
}

void SSMonth::PintarDia(QToolButton* boton, const QDate& fecha)
{
    const bool delMes = fecha.month() == m_mes.month() && (!m_minimo.isValid() || fecha >= m_minimo);
    boton->setProperty("fecha", delMes ? fecha : QDate());
    boton->setEnabled(delMes);
    if (!delMes) {
        boton->setText(QString());
        boton->setToolTip(QString());
        boton->setStyleSheet(QString());
        return;
    }
    const Dia dia = m_dias.value(fecha);
    boton->setText(dia.caption.isEmpty() ? QString::number(fecha.day())
                                         : QString::number(fecha.day()) + QLatin1Char('\n') + dia.caption);
    boton->setToolTip(dia.tip);
    QStringList estilo;
    const QColor fondo = m_estilos.value(dia.estilo);
    if (fondo.isValid())
        estilo << QStringLiteral("background-color: %1; color: black;").arg(fondo.name());
    if (m_seleccion.contains(fecha))
        estilo << QStringLiteral("border: 2px solid #000080;");
    else if (fecha == RelojSistema::Hoy())
        estilo << QStringLiteral("border: 1px solid #808080;");
    boton->setStyleSheet(estilo.isEmpty() ? QString() : QStringLiteral("QToolButton { %1 }").arg(estilo.join(QLatin1Char(' '))));
}

#include "moc_SSMonth.cpp"
