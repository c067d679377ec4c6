#include "DatosGuardia.h"

#include <QLabel>

void DatosGuardia::CrearDatos(bool recuadro)
{
    const auto valor = [this, recuadro](const char* nombre) {
        auto* l = Control<QLabel>(nombre);
        if (recuadro) {
            l->setFrameShape(QFrame::StyledPanel);
            l->setMinimumWidth(120);
        }
        return l;
    };
    txtEmpresa = valor("txtEmpresa");
    txtOfiTrafico = valor("txtOfiTrafico");
    txtCodigo = valor("txtCodigo");
    txtDescripcion = valor("txtDescripcion");
    txtDesde = valor("txtDesde");
    txtHasta = valor("txtHasta");
}

void DatosGuardia::MostrarDatos()
{
    txtEmpresa->setText(Empresa);
    txtOfiTrafico->setText(OficinaDeTrafico);
    txtCodigo->setText(Codigo);
    txtDescripcion->setText(Descripcion);
    txtDesde->setText(Desde);
    txtHasta->setText(Hasta);
}

#include "moc_DatosGuardia.cpp"
