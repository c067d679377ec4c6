#include "VentanaPendiente.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ClsSeguridad.h"
#include "NEEDED1Inicio.h"
#include "ui/FuncionesVarias.h"

VentanaPendiente::VentanaPendiente(const QString& titulo, const QString& tag, bool centrar, QWidget* padre)
    : QDialog(padre), m_centrar(centrar)
{
    setWindowTitle(titulo);
    setProperty("Tag", tag);
    auto* capa = new QVBoxLayout(this);
    auto* aviso = new QLabel(QStringLiteral("Esta ventana todavía no está construida en esta versión del sistema."), this);
    aviso->setObjectName(QStringLiteral("lblPendiente"));
    aviso->setWordWrap(true);
    capa->addWidget(aviso);
    auto* volver = new QPushButton(QStringLiteral("&Volver"), this);
    volver->setObjectName(QStringLiteral("cmdVolver"));
    connect(volver, &QPushButton::clicked, this, &QDialog::reject);
    capa->addWidget(volver, 0, Qt::AlignRight);
    resize(420, 140);
}

void VentanaPendiente::showEvent(QShowEvent* evento)
{
    if (!m_cargada) {
        m_cargada = true;
        if (m_centrar)
            FuncionesVarias::CentrarFormulario(this, false);
        if (NEEDED1::Seguridad)
            NEEDED1::Seguridad->BuscarPermisos(this);
    }
    QDialog::showEvent(evento);
}
