#pragma once
// "Rendición - Tipos de Comprobantes": the receipt types of a company that
// settlements take, with their editor and their ties to road authorities.

#include "ListaAnulable.h"

class frmRendicionDeReintegrosComprobantesTipos : public ListaAnulable {
    Q_OBJECT
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    Q_PROPERTY(QString EmpresaDesc MEMBER EmpresaDesc)
    Q_PROPERTY(bool PermisoVincular MEMBER PermisoVincular)
public:
    explicit frmRendicionDeReintegrosComprobantesTipos(QWidget* padre = nullptr);

    QString Empresa, EmpresaDesc;
    bool PermisoVincular = false;

    vaSpread* grComprobantes;
    QPushButton* cmdOrganismosViales;

    void Vincular();

protected:
    void AlCargar() override;
    Llamada LlamadaGrilla() const override;
    Llamada LlamadaAnular(const QString& id, const QString& anulado) const override;
    void AbrirEditor(int tipoOperacion, int fila) override;
    void PrepararReporte(Plataforma::ControlReporte& reporte) const override;
};
