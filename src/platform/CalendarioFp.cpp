#include "CalendarioFp.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "RelojSistema.h"

CalendarioFp::CalendarioFp(const QStringList& dias, const QStringList& meses, const QDate& fecha, QWidget* padre)
    : QFrame(padre, Qt::Popup), m_meses(meses), m_marcada(fecha)
{
    setFrameShape(QFrame::Box);
    auto* capa = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    auto* anterior = new QToolButton(this);
    anterior->setObjectName(QStringLiteral("cmdMesAnterior"));
    anterior->setArrowType(Qt::LeftArrow);
    auto* siguiente = new QToolButton(this);
    siguiente->setObjectName(QStringLiteral("cmdMesSiguiente"));
    siguiente->setArrowType(Qt::RightArrow);
    m_titulo = new QLabel(this);
    m_titulo->setObjectName(QStringLiteral("lblMes"));
    m_titulo->setAlignment(Qt::AlignCenter);
    barra->addWidget(anterior);
    barra->addWidget(m_titulo, 1);
    barra->addWidget(siguiente);
    capa->addLayout(barra);

    auto* grilla = new QGridLayout;
    grilla->setSpacing(1);
    for (int columna = 0; columna < 7; ++columna)
        grilla->addWidget(new QLabel(dias.value(columna), this), 0, columna, Qt::AlignCenter);
    for (int i = 0; i < 42; ++i) {
        auto* dia = new QToolButton(this);
        dia->setAutoRaise(true);
        dia->setMinimumWidth(28);
        grilla->addWidget(dia, 1 + i / 7, i % 7);
        connect(dia, &QToolButton::clicked, this, [this, dia] {
            Q_EMIT Elegida(dia->property("fecha").toDate());
            close();
        });
        m_dias << dia;
    }
    capa->addLayout(grilla);
    connect(anterior, &QToolButton::clicked, this, [this] { MostrarMes(m_mes.addMonths(-1)); });
    connect(siguiente, &QToolButton::clicked, this, [this] { MostrarMes(m_mes.addMonths(1)); });
    MostrarMes(fecha.isValid() ? fecha : RelojSistema::Hoy());
}

void CalendarioFp::MostrarMes(const QDate& mes)
{
    m_mes = QDate(mes.year(), mes.month(), 1);
    m_titulo->setText(m_meses.value(m_mes.month() - 1) + QLatin1Char(' ') + QString::number(m_mes.year()));
    // Weeks begin on Sunday.
    const QDate primero = m_mes.addDays(-(m_mes.dayOfWeek() % 7));
    for (int i = 0; i < m_dias.size(); ++i) {
        const QDate dia = primero.addDays(i);
        QToolButton* boton = m_dias[i];
        boton->setText(QString::number(dia.day()));
        boton->setProperty("fecha", dia);
        boton->setEnabled(dia.month() == m_mes.month());
        QFont letra = boton->font();
        letra.setBold(dia == m_marcada);
        boton->setFont(letra);
    }
}

void CalendarioFp::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape)
        close();
    else
        QFrame::keyPressEvent(e);
}

#include "moc_CalendarioFp.cpp"
