#include "frmZolmAnunciosUsuarios.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/Modal.h"

frmZolmAnunciosUsuarios::frmZolmAnunciosUsuarios(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("frmZolmAnunciosUsuarios"));
    setWindowTitle(QStringLiteral("Form1"));
    auto* capa = new QVBoxLayout(this);
    pnSpecials = new QLabel(this);
    pnSpecials->setObjectName(QStringLiteral("pnSpecials"));
    SSPanel1 = new QFrame(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel2 = new QFrame(this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    capa->addWidget(pnSpecials);
    capa->addWidget(SSPanel1, 1);
    capa->addWidget(SSPanel2, 1);
}

namespace FuncionesVarias {
void MostrarAnuncios(const QString& empresa, const QString& usuario, const QDateTime& fecha)
{
    frmZolmAnunciosUsuarios anuncios;
    anuncios.Empresa = empresa;
    anuncios.Usuario = usuario;
    anuncios.Fecha = fecha;
    if (anuncios.HayAnuncios())
        Plataforma::MostrarModal(&anuncios);
}
}
